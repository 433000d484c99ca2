#pragma once

#include <algorithm>
#include <optional>

#include <string_view>

#include "sim/Kinds.h"

// What the player gets back for a building of their own: a turret or a mine.
// Altar parts, trees and monsters are not for sale.

// Half the price, rounded down, times the health left over full health,
// rounded down. Health beyond full counts as full, below nothing as nothing.
inline int saleRefund(int price, int health, int fullHealth) {
    if (fullHealth <= 0) return 0;
    const int left = std::clamp(health, 0, fullHealth);
    return price / 2 * left / fullHealth;
}

// What selling a building of this type and look would bring at this health,
// or nothing when it cannot be sold.
inline std::optional<int> saleRefundOf(std::string_view type, std::string_view spriteName, int health) {
    if (type == turretType) return saleRefund(turretKind(spriteName).price, health, turretHealth);
    if (type == mineKind.type) return saleRefund(mineKind.price, health, mineKind.health);
    return std::nullopt;
}
