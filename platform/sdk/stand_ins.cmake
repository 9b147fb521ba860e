# Facebook, Sign in with Apple, the store's purchase client, analytics and the on-screen keyboard:
# one library per service (interface and local stand-in), on the delivery queue and stand-in
# workings they share; quill_sdk_stand_ins is all of them together (LocalSdk).
find_package(nlohmann_json REQUIRED)

quill_library(quill_sdk_deliveries SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/delivery_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stand_in.cpp
  DEPS quill_engine nlohmann_json::nlohmann_json
)

quill_library(quill_sdk_facebook SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/facebook_sdk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_facebook_sdk.cpp
  DEPS quill_sdk_deliveries quill_net_http
)

quill_library(quill_sdk_apple_sign_in SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/local_apple_sign_in.cpp
  DEPS quill_sdk_deliveries
)

quill_library(quill_sdk_purchase_client SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/local_purchase_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/purchase_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/purchase_receipt.cpp
  DEPS quill_sdk_deliveries
)

quill_library(quill_sdk_analytics SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/analytics_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_analytics.cpp
  DEPS quill_sdk_deliveries
)

quill_library(quill_sdk_keyboard SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/local_on_screen_keyboard.cpp
  DEPS quill_sdk_deliveries
)

quill_library(quill_sdk_stand_ins SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/local_sdk.cpp
  DEPS quill_sdk_facebook quill_sdk_apple_sign_in quill_sdk_purchase_client quill_sdk_analytics quill_sdk_keyboard
)
