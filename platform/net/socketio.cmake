# WebSocket and socket.io client
