#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/net/socketio_packet.h"
#include "server/records/record_reading.h"
#include "server/socket/socket_io_component.h"
#include "server/socket/socket_io_key.h"

namespace Quillamor::Mgrs {

// The base of the realtime channel's two handlers (lobby and room). A handler builds its list of
// registrations once, when created; only the handler of the current mode has them registered with
// the client, so "connect" and "GetMessage" are handled once.
class SocketIOMgr_BasicHandler : public quill::engine::Component {
public:
    using Event = quill::net::SocketIoEvent;

    struct SocketMethod {
        SocketIOKey key = SocketIOKey::connect;
        std::function<void(const Event& event)> handleMethod;
    };

    std::vector<SocketMethod> socketHandlersList;
    quill::engine::Ref<SocketIOComponent> socket;  // the manager's client, taken when the handler starts

    // The registrations of every handler: "connect" joins the mode, "GetMessage" shows notices.
    virtual void initSocketOn();
    // Registers every SocketMethod under its key's name, then joins at once, so that a channel
    // already open joins the new mode without waiting for the next "connect".
    virtual void StartManally();
    virtual void EndManally();
    // Sends the mode's join message while the client is connected.
    virtual void connect() = 0;
    // A message-notice document, handed to the player store's notices.
    virtual void GetMessage(const Event& event);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Lists `method` for `key`.
    template <class Self>
    void AddSocketMethod(SocketIOKey key, void (Self::*method)(const Event&)) {
        socketHandlersList.push_back({key, [this, method](const Event& e) { (static_cast<Self*>(this)->*method)(e); }});
    }
    // The event's payload read into a new record; null, with a warning, when the payload is no
    // object or does not fit the record.
    template <class Record>
    static std::shared_ptr<Record> ReadPayload(const Event& event) {
        auto record = event.payload.is_object() ? Quillamor::API::ReadReply<Record>(event.payload) : nullptr;
        if (record == nullptr) ReportUnfitPayload(event);
        return record;
    }
    static void ReportUnfitPayload(const Event& event);
    // Logs the join and emits it while connected: nothing is queued for later.
    void EmitJoin(std::string_view event, std::string_view logPrefix, const nlohmann::json& payload);

private:
    void OnConnected(const Event&) { connect(); }
    void TakeManagerSocket();
    bool _registered = false;
};

// The payload text as the log shows it.
std::string PayloadText(const quill::net::SocketIoEvent& event);

}  // namespace Quillamor::Mgrs
