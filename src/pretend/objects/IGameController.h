// What pretend objects, components and mechanics see of the scene
// controller: the main root, registration of components, the interaction
// reports of draggables and mechanics, event broadcast, scene switches,
// object lookup by id and the data providers' answers for loaded objects.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pretend/events/BaseSenderEv.h"
#include "pretend/objects/IDataProvider.h"
#include "pretend/objects/SaveObjectData.h"

namespace platform {
class RectTransform;
}

namespace Quorvin::Pretend {

class IComponent;
class IComponentController;
class PtdObject;

class IGameController {
public:
    virtual ~IGameController() = default;

    // The scene's main root: dragged objects move under it while dragged.
    virtual platform::RectTransform* MainRoot() const = 0;
    // Registers a component (data providers, mechanics); called by PtdObject::InitObject.
    virtual void RetainComponent(IComponent* comp) = 0;
    // A mechanic has finished with comp's object: every other mechanic hears of it.
    virtual void OnComponentProcessed(IComponentController* processor, IComponent* comp) = 0;
    // A drag of obj began / ended: every mechanic hears of it, in the fixed order.
    virtual void BeginComponentInteraction(PtdObject* obj) = 0;
    virtual void ProcessComponentInteraction(PtdObject* obj) = 0;
    // Routes ev from obj to every object of the scene with its scope.
    virtual void BroadcastEvent(PtdObject* obj, const BaseSenderEv& ev) = 0;
    // Saves the pretend state and loads that scene, unless PtdSystem refuses it.
    virtual void ToScene(const std::string& sceneId) = 0;
    // The registered object with exactly that id, or nullptr.
    virtual PtdObject* GetObjectById(std::string_view id) const = 0;

    // The first answer of the data providers that provide a T, in retention order.
    template <class T>
    std::optional<T> GetProviderData(const SaveObjectData& componentData) const {
        for (std::size_t i = 0, n = DataProviderCount(); i < n; ++i)
            if (auto* p = dynamic_cast<IDataProviderOf<T>*>(DataProviderAt(i)))
                if (std::optional<T> r = p->ProvideData(componentData)) return r;
        return std::nullopt;
    }

protected:
    virtual std::size_t DataProviderCount() const = 0;
    // Null for a provider whose component is gone.
    virtual IDataProvider* DataProviderAt(std::size_t i) const = 0;
};

}  // namespace Quorvin::Pretend
