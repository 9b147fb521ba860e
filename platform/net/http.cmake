# HTTP client, URL building and log redaction
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)

quill_library(quill_net_http SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/http_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_request.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_redaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/url.cpp
  DEPS quill_engine CURL::libcurl nlohmann_json::nlohmann_json
)
