#pragma once

#include "server/requests/catalogue/api_get_all_casino_n_room.h"
#include "server/requests/catalogue/api_get_all_room_theme_jackpot.h"
#include "server/requests/catalogue/api_get_asset_bundle_list.h"
#include "server/requests/catalogue/api_get_asset_list.h"
#include "server/requests/catalogue/api_get_game_config.h"
#include "server/requests/catalogue/api_get_game_product.h"
#include "server/requests/catalogue/api_get_icons_detail.h"
#include "server/requests/catalogue/api_get_mega_jackpot.h"
#include "server/requests/catalogue/api_get_promotion_info.h"
#include "server/requests/catalogue/api_get_special_promotion.h"
#include "server/requests/tasks/task_uc_api.h"

// The units that fetch the game catalogue: each sends its request in retry mode and ends once the
// reply is in its store.
namespace Quillamor::Task {

class TaskUC_APIGetAllCasinoNRoom : public TaskUC_API<TaskUC_APIGetAllCasinoNRoom, Quillamor::API::APIGetAllCasinoNRoom,
                                                      &APIMethods::_apiGetAllCasinoNRoom, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetAllCasinoNRoom)
};

class TaskUC_APIGetAllRoomThemeJackpot
    : public TaskUC_API<TaskUC_APIGetAllRoomThemeJackpot, Quillamor::API::APIGetAllRoomThemeJackpot,
                        &APIMethods::_apiGetAllRoomThemeJackpot, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetAllRoomThemeJackpot)
};

class TaskUC_APIGetAssetBundleList : public TaskUC_API<TaskUC_APIGetAssetBundleList, Quillamor::API::APIGetAssetBundleList,
                                                       &APIMethods::_apiGetAssetBundleList, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetAssetBundleList)
};

class TaskUC_APIGetAssetList
    : public TaskUC_API<TaskUC_APIGetAssetList, Quillamor::API::APIGetAssetList, &APIMethods::_apiGetAssetList, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetAssetList)
};

class TaskUC_APIGetGameConfig
    : public TaskUC_API<TaskUC_APIGetGameConfig, Quillamor::API::APIGetGameConfig, &APIMethods::_apiGetGameConfig, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetGameConfig)
};

class TaskUC_APIGetGameProduct
    : public TaskUC_API<TaskUC_APIGetGameProduct, Quillamor::API::APIGetGameProduct, &APIMethods::_apiGetGameProduct, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetGameProduct)
};

class TaskUC_APIGetIconsDetail
    : public TaskUC_API<TaskUC_APIGetIconsDetail, Quillamor::API::APIGetIconsDetail, &APIMethods::_apiGetIconsDetail, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetIconsDetail)
};

// The mega-jackpot request never reports, so no flow queues this unit.
class TaskUC_APIGetMegaJackpot
    : public TaskUC_API<TaskUC_APIGetMegaJackpot, Quillamor::API::APIGetMegaJackpot, &APIMethods::_apiGetMegaJackpot, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetMegaJackpot)
};

class TaskUC_APIGetPromotionList : public TaskUC_API<TaskUC_APIGetPromotionList, Quillamor::API::APIGetPromotionInfo,
                                                     &APIMethods::_apiGetPromotionList, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetPromotionList)
};

class TaskUC_APIGetSpecialPromotion : public TaskUC_API<TaskUC_APIGetSpecialPromotion, Quillamor::API::APIGetSpecialPromotion,
                                                        &APIMethods::_apiGetSpecialPromotion, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetSpecialPromotion)
};

}  // namespace Quillamor::Task
