#pragma once

#include "server/requests/spin/api_create_mini_game_bonus.h"
#include "server/requests/spin/api_get_room_theme_jackpot.h"
#include "server/requests/spin/api_get_room_tournament.h"
#include "server/requests/spin/api_post_player_enter_room.h"
#include "server/requests/spin/api_post_player_leave_room.h"
#include "server/requests/tasks/task_uc_api.h"

// The units of entering and leaving a room and of its live data, each in retry mode.
namespace Quillamor::Task {

class TaskUC_APICreateMiniGameBonus : public TaskUC_API<TaskUC_APICreateMiniGameBonus, Quillamor::API::APICreateMiniGameBonus,
                                                        &APIMethods::_apiPostCreateMiniGameBonus, Retry::On> {
    QUILL_COMPONENT(TaskUC_APICreateMiniGameBonus)
};

class TaskUC_APIGetRoomThemeJackpot : public TaskUC_API<TaskUC_APIGetRoomThemeJackpot, Quillamor::API::APIGetRoomThemeJackpot,
                                                        &APIMethods::_apiGetRoomThemeJackpot, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetRoomThemeJackpot)
};

class TaskUC_APIGetRoomTournament : public TaskUC_API<TaskUC_APIGetRoomTournament, Quillamor::API::APIGetRoomTournament,
                                                      &APIMethods::_apiGetRoomTournament, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIGetRoomTournament)
};

class TaskUC_APIPostPlayerEnterRoom : public TaskUC_API<TaskUC_APIPostPlayerEnterRoom, Quillamor::API::APIPostPlayerEnterRoom,
                                                        &APIMethods::_apiPostPlayerEnterRoom, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIPostPlayerEnterRoom)
};

class TaskUC_APIPostPlayerLeaveRoom : public TaskUC_API<TaskUC_APIPostPlayerLeaveRoom, Quillamor::API::APIPostPlayerLeaveRoom,
                                                        &APIMethods::_apiPostPlayerLeaveRoom, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIPostPlayerLeaveRoom)
};

}  // namespace Quillamor::Task
