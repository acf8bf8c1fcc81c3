/*
 * Connects the level-select scene with the app's saved state. InitSceneController fetches the
 * persisters and the sound manager, corrects the current picture and only then sets up the view,
 * which reads that state through the getters. Opening a picture goes through ToGame, which records
 * the choice; it and ToMenu both leave by ChangeScene, where everything is saved before the load
 * is asked for. Without a persister the getters give fixed answers and the scene can still be
 * left.
 */
#include "coloring/ColoringLevelSelectController.h"

#include <charconv>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "coloring/ColoringPersister.h"
#include "coloring/MyPictures.h"
#include "coloring/StickerBoard.h"
#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "pretend/objects/PtdPersister.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringLevelSelectController)

void ColoringLevelSelectController::InitSceneController(Quorvin::Core::ISceneStarter& sceneStarter) {
    if (Quorvin::Core::QuorEngine* engine = sceneStarter.Engine()) {
        m_persisters = engine->GetSystem<Quorvin::Serialization::GamePersisters>();
        if (auto* audio = engine->GetSystem<Quorvin::Audio::AudioSystem>())
            m_sfxManager = audio->GetManager<Quorvin::Audio::SfxManager>();
    }
    if (m_persisters) {
        m_persister = m_persisters->GetPersister<ColoringPersister>();
        // Each visit forgets the background chosen in the pretend-play scene.
        if (auto* ptd = m_persisters->GetPersister<Quorvin::Pretend::PtdPersister>())
            ptd->GetTemp().RemovePair("selectedbg");
    }
    if (!m_persister) platform::Log::Error("level select: no coloring persister");
    // Back from an added picture: the level select shows the book, with no
    // picture of it chosen, and the "My pictures" group as it was.
    if (m_persister && m_persister->CurrentGameIndex == MyPictures::kGameIndex) {
        // Has to happen before InitPages, because the view reads these values while it builds
        // itself. CurrentLevelIndex holds an id for an added picture, so id 7 left in place would
        // be taken for the book's index 7.
        m_persister->CurrentGameIndex = 0;
        m_persister->CurrentLevelIndex = -1;
    }
    if (LevelSelect* view = m_pagesController.get())
        view->InitPages(*this);
    else
        platform::Log::Error("level select " + gameObject()->ToString() + ": no view is set");
}

void ColoringLevelSelectController::UpdateSceneController(float dt) {
    if (LevelSelect* view = m_pagesController.get()) view->UpdatePages(dt);
}

int ColoringLevelSelectController::GetTotalLevel() const { return m_persister ? m_persister->GetTotalLevel() : 0; }
// The fallback is -1, not 0, since 0 is the first picture and -1 means that none has been chosen.
int ColoringLevelSelectController::GetCurrentLevel() const { return m_persister ? m_persister->CurrentLevelIndex : -1; }
int ColoringLevelSelectController::GetCurrentGroup() const { return m_persister ? m_persister->CurrentGroupIndex : 0; }
int ColoringLevelSelectController::GetCurrentGameIndex() const { return m_persister ? m_persister->CurrentGameIndex : 0; }

std::shared_ptr<platform::Sprite> ColoringLevelSelectController::GetLevelSprite(const std::string& level) const {
    return m_persister ? m_persister->GetGameLevelSprite(level) : nullptr;
}

std::shared_ptr<platform::Sprite> ColoringLevelSelectController::GetLevelThumb(const std::string& level) const {
    return m_persister ? m_persister->GetGameThumbSprite(level) : nullptr;
}

void ColoringLevelSelectController::ToGame(const std::string& level, int groupIndex) {
    int index = 0;
    // The added-picture form is tried first; on success index holds the picture's id. Any other
    // text has to pass as a plain number below.
    if (MyPictures::ParseLevelText(level, index)) {
        if (m_persister) {
            m_persister->CurrentGameIndex = MyPictures::kGameIndex;
            m_persister->CurrentLevelIndex = index;
            m_persister->CurrentGroupIndex = groupIndex;
        }
        ChangeScene("Game");
        return;
    }
    // from_chars stops at the first character that does not fit, so the end pointer is tested too:
    // "12" gives 12, "12a" stops at the "a" and is refused, and empty text sets ec. "-1" parses as
    // a number and is caught by the sign test.
    auto r = std::from_chars(level.data(), level.data() + level.size(), index);
    if (r.ec != std::errc{} || r.ptr != level.data() + level.size() || index < 0) {
        platform::Log::Error("level select: \"" + level + "\" is not a picture index");
        return;
    }
    // The three values belong together: the level index is a place in the book when the game index
    // is 0 and an id when it is kGameIndex, so one must not be changed without the other.
    if (m_persister) {
        m_persister->CurrentGameIndex = 0;
        m_persister->CurrentLevelIndex = index;
        m_persister->CurrentGroupIndex = groupIndex;
    }
    ChangeScene("Game");
}

void ColoringLevelSelectController::ToMenu() { ChangeScene("Menu"); }

bool ColoringLevelSelectController::RemoveMyPicture(int id) {
    ColoringPersister* persister = m_persister.get();
    // When nothing was removed the method ends here, before the finished mark, the stickers or the
    // files of the other persisters are touched.
    if (!persister || !persister->GetMyPictures().Remove(id)) return false;
    // A later picture may get the same id back (a record rebuilt from the files).
    persister->SetFinished(MyPictures::kGameIndex, id, false);
    if (m_persisters) {
        // The sticker board's key is the game index, an underscore and the id, so id 3 gives a key
        // ending in "_3".
        if (auto* ptd = m_persisters->GetPersister<Quorvin::Pretend::PtdPersister>())
            StickerBoard::ForgetPicture(*ptd, std::to_string(MyPictures::kGameIndex) + "_" + std::to_string(id));
        // No scene change follows, so the save that ChangeScene would otherwise make is made here.
        m_persisters->SaveAll();
    }
    return true;
}

void ColoringLevelSelectController::ChangeScene(const std::string& scene) {
    // Saving comes first, so that the picture ToGame has just recorded is written out before the
    // next scene is asked for.
    if (m_persisters) m_persisters->SaveAll();
    platform::Runtime::Current().LoadScene(scene);
}

void ColoringLevelSelectController::OnPlaySound(const std::string& sound) {
    if (m_sfxManager) m_sfxManager->PlaySound(sound, 1, 0, false);
}

}  // namespace Puddlefern::Coloring
