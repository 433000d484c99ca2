#pragma once

#include <algorithm>
#include <optional>

#include <string_view>

#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "sim/Upgrades.h"

// What the player gets back for a building of their own: a turret or a mine.
// Altar parts, trees and monsters are not for sale.

// Half the price, rounded down, times the health left over full health,
// rounded down. Health beyond full counts as full, below nothing as nothing.
inline int saleRefund(int price, int health, int fullHealth) {
    if (fullHealth <= 0) return 0;
    const int left = std::clamp(health, 0, fullHealth);
    return price / 2 * left / fullHealth;
}

// In the expedition a turret brings back half of all that was paid for it (its
// price and its upgrades') times the health left over full health, rounded
// down once. For a turret never upgraded this is saleRefund, every price being even.
inline int paidSaleRefund(int paid, int health, int fullHealth) {
    if (fullHealth <= 0) return 0;
    const int left = std::clamp(health, 0, fullHealth);
    return paid * left / (2 * fullHealth);
}

// What selling a building of this type and look would bring at this health,
// or nothing when it cannot be sold. A turret's level and path count in the expedition.
inline std::optional<int> saleRefundOf(std::string_view type, std::string_view spriteName, int health, int level = 1,
                                       Mode mode = Mode::Classic, int path = 0) {
    if (type == turretType && mode == Mode::Expedition)
        return paidSaleRefund(turretPaidFor(turretKind(spriteName), level, path), health, turretHealth);
    if (type == turretType) return saleRefund(turretKind(spriteName).price, health, turretHealth);
    if (type == mineKind.type) return saleRefund(mineKind.price, health, mineKind.health);
    return std::nullopt;
}
