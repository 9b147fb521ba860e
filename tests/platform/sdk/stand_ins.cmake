quill_test(test_platform_sdk_stand_ins
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/analytics_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/apple_sign_in_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/delivery_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/facebook_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keyboard_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/purchase_receipt_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/purchase_test.cpp
  DEPS quill_sdk_stand_ins)
