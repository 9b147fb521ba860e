# SDK interfaces and their local stand-ins: Facebook, Sign in with Apple, the store's purchase
# client, analytics and the on-screen keyboard.
find_package(nlohmann_json REQUIRED)

quill_library(quill_sdk_stand_ins SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/analytics_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delivery_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/facebook_sdk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_analytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_apple_sign_in.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_facebook_sdk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_on_screen_keyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_purchase_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_sdk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/purchase_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/purchase_receipt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stand_in.cpp
  DEPS quill_engine nlohmann_json::nlohmann_json
)
