# WebSocket and socket.io client
find_package(Boost 1.74 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)

# Asio and Beast stay inside websocket.cpp; nothing else includes them.
quill_library(quill_net_websocket SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/websocket.cpp
  DEPS quill_engine Boost::headers OpenSSL::SSL OpenSSL::Crypto Threads::Threads
)
target_compile_definitions(quill_net_websocket PRIVATE BOOST_ASIO_NO_DEPRECATED BOOST_BEAST_USE_STD_STRING_VIEW)

quill_library(quill_net_socketio SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/socketio_backoff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/socketio_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/socketio_connection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/socketio_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/socketio_packet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/socketio_url.cpp
  DEPS quill_data quill_engine quill_net_websocket nlohmann_json::nlohmann_json
)
