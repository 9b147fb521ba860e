#include "slot_room/popups/ui_popup_rank_reward.h"

namespace Quillamor::UIs {

void RankBadge::Show(int32_t ranking, const std::string& rank) const {
    if (txt_rank) txt_rank->gameObject()->SetActive(false);
    const std::shared_ptr<quill::ui::Sprite>* top[] = {&sp_1, &sp_2, &sp_3};
    const bool onTop = ranking >= 1 && ranking <= 3;
    if (img_rank) img_rank->sprite = onTop ? *top[ranking - 1] : sp_4_100;
    if (onTop || !txt_rank) return;
    txt_rank->text = rank;
    txt_rank->gameObject()->SetActive(true);
}

void RankBadge::Visit(quill::engine::FieldVisitor& v) {
    v("txt_rank", txt_rank);
    v("img_rank", img_rank);
    v("sp_1", sp_1);
    v("sp_2", sp_2);
    v("sp_3", sp_3);
    v("sp_4_100", sp_4_100);
}

}  // namespace Quillamor::UIs
