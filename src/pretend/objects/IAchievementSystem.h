// Declared for an achievement system: gifts by id and their observers. No
// system of this app implements them and nothing calls them.
#pragma once

#include <string>

#include "core/ISystem.h"

namespace Quorvin::Pretend {

class IAchievementGiftObserver {
public:
    virtual ~IAchievementGiftObserver() = default;
    virtual void OnObtainedGift(const std::string& id) = 0;
};

class IAchievementSystem : public Core::ISystem {
public:
    virtual void AddAchievement(const std::string& id) = 0;
    virtual bool HasObtainedGift(const std::string& id) = 0;
    virtual void AddGiftObserver(IAchievementGiftObserver* observer) = 0;
};

}  // namespace Quorvin::Pretend
