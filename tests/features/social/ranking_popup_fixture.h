#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ties/ui_popup_factory.h"
#include "features/social/ui_popup_ranking.h"
#include "features/social/ui_popup_ranking_benefit.h"
#include "server/state/player_mgr.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::Social::Testing {

// Stands for the game's factory: notes every request and opens the ranking and its rewards from
// their templates on the system layer, with the record the caller gave or, as the game's rows do,
// one from the ranking store.
class RankingFactory : public quill::engine::Component, public Quillamor::Mgrs::IUIPopupFactory {
    QUILL_COMPONENT(RankingFactory)
public:
    std::shared_ptr<quill::engine::Template> ranking;
    std::shared_ptr<quill::engine::Template> benefit;
    std::vector<Quillamor::Mgrs::PopUpUIType> requests;
    Quillamor::UIs::UIPopupBase* CreatePopup(Quillamor::Mgrs::UIMgr_UIPopupHandler& handler, Quillamor::Mgrs::PopUpUIType type, CB close,
                                             std::shared_ptr<Quillamor::Data::DataNode> data) override;

protected:
    void Awake() override;
};

// What a ranking row shows.
struct RowView {
    bool filled = false;  // the content panel shows
    bool own = false;     // the own background shows
    std::string name;
    std::string rank;     // the number text, empty while hidden
    std::string picture;  // the rank picture's name, empty while hidden
    std::string gain;
    friend bool operator==(const RowView&, const RowView&) = default;
};
std::ostream& operator<<(std::ostream& out, const RowView& row);

// The request scene signed in at the stand-in server as the ranked player with three Facebook
// friends who play (Rita Rank), with the ranking store, the player icon's template and the
// ranking's factory.
class RankingPopupTest : public Quillamor::API::Testing::APITest {
protected:
    using Popup = Quillamor::UIs::UIPopupRanking;
    using Tab = Quillamor::UIs::UIPopupRankingTab;

    Quillamor::Mgrs::PlayerMgr_PlayerRankingHandler* rankings = nullptr;
    RankingFactory* factory = nullptr;
    quill::engine::Ref<Popup> popup;

    void SetUp() override;
    void TearDown() override;

    // The rankings fetched from the server into the store.
    void FetchRankings();
    // The ranking opened through the popup handler on `tab` with the store's rankings.
    void OpenRanking(Tab tab);
    std::vector<RowView> Rows(Tab tab) const;
    Quillamor::UIs::UIPopupRanking_BaseTab& TabOf(Tab tab) const { return *popup->_tabs.at(static_cast<size_t>(tab)).Get(); }
    // The popup the handler shows now, as T, or null.
    template <class T>
    T* Shown() const {
        return dynamic_cast<T*>(popups->CurrentPopup());
    }
    // Taps the button on the object at `path` under the shown popup; true when the tap clicked it.
    bool TapAt(const std::string& path);
    void Shoot(const char* name);
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
};

}  // namespace Quillamor::Social::Testing
