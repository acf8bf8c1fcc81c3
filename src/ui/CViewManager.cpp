/*
 * Carries a switch from SwitchView through TryShow, which decides whether it may happen, to
 * ShowView, which performs it and keeps m_showings in step. StartView goes straight to ShowView
 * for default views, without TryShow's checks. Views and listeners are held by watched references,
 * so they are tested for null before use. A hide with tweens ends in the callback handed to the
 * tweener, which UpdateViewManager advances.
 */
#include "ui/CViewManager.h"

#include <algorithm>

#include "core/StringExt.h"
#include "platform/Log.h"

namespace Quorvin::UI {

CViewManager::CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                           std::string hideTweenId)
    : m_tweener(transitionType),
      m_isStackable(isStackable),
      m_showTweenId(std::move(showTweenId)),
      m_hideTweenId(std::move(hideTweenId)) {}

void CViewManager::SetupViewComponents(Core::ISceneStarter& sceneStarter, const std::vector<IViewComponent*>& vcs) {
    for (IViewComponent* vc : vcs)
        if (vc) vc->Setup(sceneStarter, *this);
    // Runs after every Setup, so listeners that registered there already hear the notices of the
    // default views.
    StartView();
}

IView* CViewManager::Find(const std::string& viewId) const {
    for (const auto& e : m_views)
        if (e.id == viewId) return e.view.get();
    return nullptr;
}

void CViewManager::AddView(IView* view, bool) {
    if (!view) return;
    const std::string& id = view->ViewData().m_viewId;
    for (const auto& e : m_views)
        if (e.id == id) {
            platform::Log::Error("view " + id + " is registered twice; the first one is kept");
            return;
        }
    m_views.push_back({id, WatchedRef<IView>(view)});
    for (const auto& t : view->Tweens())
        if (t) t->Setup();
}

void CViewManager::AddViewListener(IViewListener* listener) {
    if (!listener) return;
    // An entry with the same address but a dead reference does not count as a duplicate, so a new
    // listener at a reused address still gets in.
    for (const auto& l : m_viewListeners)
        if (l.key() == listener && l) return;
    m_viewListeners.emplace_back(listener);
}

void CViewManager::StartView() {
    bool shownOne = false;
    for (const auto& e : m_views) {
        IView* view = e.view.get();
        if (!view) continue;
        if (!view->ViewData().m_isDefault) {
            view->SetVisible(false);
            continue;
        }
        // One view at a time: a second default would leave two up.
        if (!m_isStackable && shownOne) {
            platform::Log::Error("view " + e.id + " is a second default view; it stays hidden");
            view->SetVisible(false);
            continue;
        }
        shownOne = true;
        ShowView(*view, true);
    }
}

bool CViewManager::SwitchView(const std::string& viewId, bool flag) {
    IView* view = Find(viewId);
    return view ? TryShow(*view, flag) : false;
}

bool CViewManager::TryShow(IView& view, bool flag) {
    // A view playing its hide tweens still counts as visible, because it is deactivated only when
    // they finish.
    if (view.Visible() == flag) return false;
    if (IsTransitioning()) {
        if (!m_isStackable) return false;
    } else if (!m_isStackable && flag) {
        // The view on top gives way. With nothing showing there is nothing to hide.
        while (!m_showings.empty() && !m_showings.back()) m_showings.pop_back();
        // Example in one-view mode: with [A] showing, a switch to B hides A, leaving [], and the
        // ShowView below then makes it [B].
        if (!m_showings.empty() && m_showings.back().get() != &view) ShowView(*m_showings.back().get(), false);
    }
    ShowView(view, flag);
    return true;
}

void CViewManager::ShowView(IView& view, bool flag) {
    const std::string& tweenId = flag ? m_showTweenId : m_hideTweenId;
    std::vector<Tween::TweenRef> tweens;
    for (const auto& t : view.Tweens())
        if (t && StringExt::IsEqual(t->TweenId(), tweenId)) tweens.push_back(t);

    // Copied because the completion callback needs the id even if the view is destroyed while its
    // tweens play.
    const std::string id = view.ViewData().m_viewId;
    // With no tween of the wanted id the view switches at once and no notice is sent.
    if (tweens.empty()) {
        view.SetVisible(flag);
    } else {
        // Showing activates the view before its tweens start; hiding deactivates it only in the
        // callback, so that the hide tweens can be seen.
        if (flag) view.SetVisible(true);
        OnSwitchedView(id, flag ? ViewState::WillAppear : ViewState::WillDisappear);
        WatchedRef<IView> ref(&view);
        m_tweener.PlayOnly(tweens, [this, ref, id, flag] {
            OnSwitchedView(id, flag ? ViewState::DidAppear : ViewState::DidDisappear);
            if (!flag)
                if (IView* v = ref.get()) v->SetVisible(false);
        });
    }
    // The hidden view itself leaves the stack, wherever it is in it.
    if (flag)
        m_showings.emplace_back(&view);
    else
        RemoveShowing(view);
}

void CViewManager::RemoveShowing(const IView& view) {
    // Searches from the top down and removes one entry. It compares keys, not live pointers,
    // against the view's address.
    for (auto it = m_showings.end(); it != m_showings.begin();) {
        --it;
        if (it->key() == &view) {
            m_showings.erase(it);
            return;
        }
    }
}

void CViewManager::OnSwitchedView(const std::string& viewId, ViewState state) {
    // Iterates over a copy, so a listener may register another during the notice without upsetting
    // the loop; the new one hears the next notice.
    auto listeners = m_viewListeners;
    for (const auto& l : listeners)
        if (IViewListener* p = l.get()) p->OnChangeVisibility(viewId, state);
}

std::vector<std::string> CViewManager::ShowingIds() const {
    std::vector<std::string> ids;
    for (const auto& v : m_showings)
        if (IView* p = v.get()) ids.push_back(p->ViewData().m_viewId);
    return ids;
}

}  // namespace Quorvin::UI
