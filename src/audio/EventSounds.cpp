/*
 * Picks the sound for one battle event from the event and the kinds it points to, and gives an
 * empty result when the event is silent.
 */
#include "audio/EventSounds.h"

#include "sim/Kinds.h"

std::optional<SoundId> eventSound(const GameEvent& event) {
    switch (event.what) {
    case GameEvent::What::ShotFired:
        // A shot with no turret set still sounds, with the shot of the table's first entry.
        return event.turret != nullptr ? event.turret->shotSound : turretKinds[0].shotSound;
    case GameEvent::What::BuildingStruck:
        return SoundId::MonsterHit;
    case GameEvent::What::AltarStruck:
        return SoundId::AltarHit;
    case GameEvent::What::MonsterKilled:
        return SoundId::MonsterDeath;
    case GameEvent::What::BuildingKnockedDown:
        return SoundId::BuildingLost;
    case GameEvent::What::CrystalsDelivered:
        return SoundId::MineDelivery;
    case GameEvent::What::WavesBegan:
        return SoundId::WavesStart;
    case GameEvent::What::WaveCalled:
        return SoundId::WaveComing;
    case GameEvent::What::TurretUpgraded:
        return SoundId::Upgrade;
    case GameEvent::What::TurretTookPath:
        return SoundId::PathTaken;
    case GameEvent::What::MonsterArrived:
        // Only the expedition's own monsters cry as they come ashore.
        if (event.monster != nullptr && event.monster->cry) return *event.monster->cry;
        break;
    // With no default label, a compiler's switch warning can name an event kind that has no case
    // here.
    case GameEvent::What::ShotLanded:
    case GameEvent::What::WaveSpedUp:
    case GameEvent::What::ElementTook:
        break;
    }
    // Also reached by an arrival whose monster is null or has no cry.
    return std::nullopt;
}
