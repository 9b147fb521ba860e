// The only file that sees Asio and Beast: they take seconds to compile, so everything else talks
// to the small interface in websocket.h.
#include "platform/net/websocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <future>
#include <thread>
#include <type_traits>

#include "platform/engine/console.h"

namespace quill::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

// How long Join lets a closing handshake run before it stops the loop regardless.
constexpr std::chrono::milliseconds kJoinGrace{1000};

// The loop's own executor type rather than beast::tcp_stream's type-erased one: every read and
// write goes through a dozen steps that copy the executor, and erased copies cost a call each.
using TcpStream = beast::basic_stream<tcp, asio::io_context::executor_type>;
using PlainStream = TcpStream;
using TlsStream = beast::ssl_stream<TcpStream>;

}  // namespace

// ---- NetworkThread ------------------------------------------------------------------------------

struct NetworkThread::Loop {
    asio::io_context io{1};
    // Counts as outstanding work: without it run() would return, and the thread end, as soon as
    // nothing was pending.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    // Fulfilled once run() has returned. Join waits on this because std::thread::join takes no
    // time limit.
    std::promise<void> ranDry;
    std::thread thread;
    bool joined = false;
};

NetworkThread::NetworkThread() : _loop(std::make_unique<Loop>()) {
    // The thread reaches the Loop through a plain pointer. That holds because Join, called by the
    // destructor at the latest, ends the thread before the Loop is freed.
    _loop->thread = std::thread([loop = _loop.get()] {
        loop->io.run();
        loop->ranDry.set_value();
    });
}

NetworkThread::~NetworkThread() { Join(); }

// asio::post may be called from any thread, so this is the way onto the loop for code that runs
// elsewhere.
void NetworkThread::Post(std::function<void()> task) { asio::post(_loop->io, std::move(task)); }

// Call it from another thread, since a thread cannot join itself. The flag lets a second call,
// such as the destructor's after an explicit Join, return early; get_future would throw if asked
// twice.
void NetworkThread::Join() {
    if (_loop->joined) return;
    _loop->joined = true;
    std::future<void> ranDry = _loop->ranDry.get_future();
    // Without the guard run() returns by itself once nothing is pending, so an idle loop ends at
    // once. Only a loop still busy after kJoinGrace is stopped.
    _loop->work.reset();
    if (ranDry.wait_for(kJoinGrace) != std::future_status::ready) _loop->io.stop();
    _loop->thread.join();
}

// ---- NetworkTimer -------------------------------------------------------------------------------

struct NetworkTimer::State {
    explicit State(asio::io_context& io) : timer(io) {}
    asio::steady_timer timer;
    uint64_t armed = 0;  // bumped by every Start and Cancel, so a stale expiry is recognised
    std::function<void()> onExpired;
};

NetworkTimer::NetworkTimer(NetworkThread& thread) : _state(std::make_shared<State>(thread._loop->io)) {}

NetworkTimer::~NetworkTimer() { Cancel(); }

void NetworkTimer::Start(std::chrono::milliseconds delay, std::function<void()> onExpired) {
    const uint64_t armed = ++_state->armed;
    _state->onExpired = std::move(onExpired);
    _state->timer.expires_after(delay);
    // The wait holds a weak reference, so a pending wait does not keep the state alive. Cancelling
    // cannot recall a handler already queued with success: if the wait armed as 1 has expired and
    // Start runs before its handler, armed is 2, and the handler, which carries 1, returns.
    _state->timer.async_wait([weak = std::weak_ptr<State>(_state), armed](ErrorCode ec) {
        auto state = weak.lock();
        if (ec || !state || state->armed != armed) return;
        // Moved out before the call because the callback may Start this timer again, which assigns
        // onExpired; a function must not be replaced while it runs.
        auto onExpired = std::move(state->onExpired);
        state->onExpired = nullptr;
        if (onExpired) onExpired();
    });
}

void NetworkTimer::Cancel() {
    ++_state->armed;
    // Releases what the callback captured now; otherwise it would live until the next Start or the
    // end of the timer.
    _state->onExpired = nullptr;
    _state->timer.cancel();
}

// ---- WebSocket ----------------------------------------------------------------------------------

class WebSocket::Session {
public:
    // Free of the stream type, so that one pointer in WebSocket can hold a plain, a TLS or a
    // failed session.
    virtual ~Session() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

namespace {

// A colon in the host marks an IPv6 address, which needs brackets to set it apart from the port:
// "::1" with port "443" gives "[::1]:443". The port is appended even when it is the scheme's
// default.
std::string HostHeader(const WebSocketEndpoint& endpoint) {
    const bool ipv6 = endpoint.host.find(':') != std::string::npos;
    return (ipv6 ? "[" + endpoint.host + "]" : endpoint.host) + ":" + endpoint.port;
}

}  // namespace

// A target "/play?key=1" is cut to "/play"; without a "?" find gives npos and substr keeps the
// whole target.
std::string LoggedAddress(const WebSocketEndpoint& endpoint) {
    return (endpoint.secure ? "wss://" : "ws://") + HostHeader(endpoint) +
           endpoint.target.substr(0, endpoint.target.find('?'));
}

namespace {

bool IsAddress(const std::string& host) {
    ErrorCode ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

// One connection, from resolving the host to the end of the closing handshake. Every handler
// holds the session alive, so the owning WebSocket may go away at any time.
template <class Stream>
class StreamSession final : public WebSocket::Session, public std::enable_shared_from_this<StreamSession<Stream>> {
public:
    static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

    // Members initialise in declaration order, so _tls is already set when MakeStream reads it. It
    // is null for a plain stream.
    StreamSession(asio::io_context& io, std::shared_ptr<ssl::context> tls, const WebSocketEndpoint& endpoint,
                  const WebSocketOptions& options, WebSocketHandlers handlers)
        : _tls(std::move(tls)), _resolver(io), _ws(MakeStream(io, _tls.get())), _deadline(io),
          _endpoint(endpoint), _options(options), _handlers(std::move(handlers)) {}

    // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
    // session. The one deadline spans the steps from resolving to the upgrade.
    void Start() {
        _deadline.expires_after(_options.connectTimeout);
        _deadline.async_wait([self = this->shared_from_this()](ErrorCode ec) { self->OnDeadline(ec); });
        _resolver.async_resolve(_endpoint.host, _endpoint.port,
                                [self = this->shared_from_this()](ErrorCode ec, tcp::resolver::results_type found) {
                                    self->OnResolved(ec, std::move(found));
                                });
    }

    void Send(std::string text) override {
        if (_phase == Phase::Closing || _phase == Phase::Done) return;
        _outbox.push_back(std::move(text));
        if (_phase == Phase::Open) PumpWrites();
    }

    // The handlers stay in place (one of them may be running this very call) but the phase
    // keeps any of them from being called again.
    void Close() override {
        if (_phase == Phase::Connecting) {
            Abort();
        } else if (_phase == Phase::Open) {
            // If a write is under way, PumpWrites returns and OnWritten carries on from there, so
            // the close frame follows the last queued text.
            _phase = Phase::Closing;
            PumpWrites();
        }
    }

private:
    // Moves only forward. Abort may jump straight to Done, and Done is also entered as the closing
    // handshake begins: it means that the session starts nothing more, not that the socket is
    // closed.
    enum class Phase { Connecting, Open, Closing, Done };

    static websocket::stream<Stream> MakeStream(asio::io_context& io, ssl::context* tls) {
        if constexpr (kTls) {
            websocket::stream<Stream> ws(io, *tls);
            // Asio lets OpenSSL free its record buffers whenever they run empty, so every record
            // received asks the allocator for a fresh 16 KB block; a request that large makes
            // glibc sort all its cached small blocks first, the very blocks each parsed event is
            // built from. One connection's buffers are worth keeping.
            SSL_clear_mode(ws.next_layer().native_handle(), SSL_MODE_RELEASE_BUFFERS);
            return ws;
        } else {
            (void)tls;
            return websocket::stream<Stream>(io);
        }
    }

    void OnDeadline(ErrorCode ec) {
        if (ec || _phase != Phase::Connecting) return;
        // The phase stays Connecting so that the step cut short here passes its own phase check:
        // its handler receives the abort error and calls Fail, which sees _timedOut and reports a
        // timeout.
        _timedOut = true;
        _resolver.cancel();
        beast::get_lowest_layer(_ws).socket().close(ec);
    }

    void OnResolved(ErrorCode ec, tcp::resolver::results_type found) {
        // A lookup cancelled by Abort still calls back; this check keeps it from being reported as
        // a failure.
        if (_phase != Phase::Connecting) return;
        if (ec) return Fail("resolving " + _endpoint.host, ec);
        // Tries the resolved addresses in turn until one connects.
        beast::get_lowest_layer(_ws).async_connect(
            found, [self = this->shared_from_this()](ErrorCode ec, const tcp::endpoint&) { self->OnConnected(ec); });
    }

    void OnConnected(ErrorCode ec) {
        if (_phase != Phase::Connecting) return;
        if (ec) return Fail("connecting to " + HostHeader(_endpoint), ec);
        if constexpr (kTls) {
            SSL* native = _ws.next_layer().native_handle();
            // Tells a server that hosts several names which certificate to present. The extension
            // carries names only, so a literal address is left out.
            if (!IsAddress(_endpoint.host)) SSL_set_tlsext_host_name(native, _endpoint.host.c_str());
            _ws.next_layer().set_verify_mode(ssl::verify_peer | ssl::verify_fail_if_no_peer_cert);
            // Checking the chain alone would accept a valid certificate issued for another host.
            // This must be in place before the handshake starts.
            _ws.next_layer().set_verify_callback(ssl::host_name_verification(_endpoint.host));
            _ws.next_layer().async_handshake(ssl::stream_base::client,
                                             [self = this->shared_from_this()](ErrorCode ec) { self->OnSecured(ec); });
        } else {
            Upgrade();
        }
    }

    void OnSecured(ErrorCode ec) {
        if (_phase != Phase::Connecting) return;
        if (ec) return Fail("TLS handshake with " + HostHeader(_endpoint), ec);
        Upgrade();
    }

    void Upgrade() {
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = _options.connectTimeout;  // also bounds the closing handshake
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;  // liveness is the server's heartbeat one layer up
        _ws.set_option(timeouts);
        _ws.async_handshake(HostHeader(_endpoint), _endpoint.target,
                            [self = this->shared_from_this()](ErrorCode ec) { self->OnUpgraded(ec); });
    }

    void OnUpgraded(ErrorCode ec) {
        if (_phase != Phase::Connecting) return;
        if (ec) return Fail("websocket upgrade at " + LoggedAddress(_endpoint), ec);
        // The pending wait holds the session, which would otherwise stay alive until the timeout
        // ran out.
        _deadline.cancel();
        // Set before onOpen runs, so that a Send in it starts the pump and a Close in it performs
        // a closing handshake instead of an Abort. Texts queued while connecting are ahead in the
        // outbox and still go first.
        _phase = Phase::Open;
        _ws.text(true);
        if (_handlers.onOpen) _handlers.onOpen();
        if (_phase != Phase::Open) return;
        Read();
        PumpWrites();
    }

    void Read() {
        _ws.async_read(_buffer, [self = this->shared_from_this()](ErrorCode ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(ErrorCode ec) {
        if (_phase != Phase::Open) return;
        if (ec == websocket::error::closed) {
            const auto& reason = _ws.reason();
            return Fail("closed by the server (code " + std::to_string(reason.code) + " " +
                            std::string(reason.reason.c_str()) + ")",
                        {});
        }
        if (ec) return Fail("reading", ec);
        if (_ws.got_text()) {
            const auto data = _buffer.data();
            if (_handlers.onText) _handlers.onText({static_cast<const char*>(data.data()), data.size()});
        } else {
            engine::Console::Warning("websocket: binary frame from " + HostHeader(_endpoint) + " dropped");
        }
        _buffer.consume(_buffer.size());
        if (_phase == Phase::Open) Read();
    }

    // Keeps at most one async_write under way, as Beast requires. The text stays at the front of
    // the deque until it is written, and push_back leaves existing elements where they are, so
    // Send may add more meanwhile. With two texts queued and Close called, the order is write,
    // pop, write, pop, close frame.
    void PumpWrites() {
        if (_writing) return;
        if (!_outbox.empty()) {
            _writing = true;
            _ws.async_write(asio::buffer(_outbox.front()),
                            [self = this->shared_from_this()](ErrorCode ec, size_t) { self->OnWritten(ec); });
        } else if (_phase == Phase::Closing) {
            _phase = Phase::Done;
            _ws.async_close(websocket::close_code::normal, [self = this->shared_from_this()](ErrorCode) {});
        }
    }

    void OnWritten(ErrorCode ec) {
        _writing = false;
        // Abort has emptied the outbox in this case, and pop_front on an empty deque is undefined.
        if (_phase == Phase::Done) return;
        if (ec) {
            // While Closing, the owner has already let go of the connection, so a failed write
            // ends it without a report.
            if (_phase == Phase::Open) return Fail("writing", ec);
            return Abort();
        }
        _outbox.pop_front();
        PumpWrites();
    }

    // Ends the connection at once, without a closing handshake and without telling anyone.
    void Abort() {
        _phase = Phase::Done;
        _outbox.clear();
        _deadline.cancel();
        _resolver.cancel();
        ErrorCode ignored;
        beast::get_lowest_layer(_ws).socket().close(ignored);
    }

    void Fail(const std::string& what, ErrorCode ec) {
        // A timeout takes precedence because ec would then only say that the operation was
        // cancelled. With the default options the text begins "timed out after 10000 ms while
        // resolving".
        std::string reason = _timedOut ? "timed out after " + std::to_string(_options.connectTimeout.count()) +
                                             " ms while " + what
                                       : ec ? what + ": " + ec.message() : what;
        // Taken out first so that a failure is reported once. The callback runs last, when the
        // phase is Done, so a Close from inside it, or from destroying the WebSocket there, does
        // nothing.
        auto onClosed = std::move(_handlers.onClosed);
        _handlers = {};
        Abort();
        if (onClosed) onClosed(std::move(reason));
    }

    std::shared_ptr<ssl::context> _tls;  // outlives the stream that uses it
    tcp::resolver _resolver;
    websocket::stream<Stream> _ws;
    asio::steady_timer _deadline;
    beast::flat_buffer _buffer;
    // The front element is the one being written while _writing is set.
    std::deque<std::string> _outbox;
    WebSocketEndpoint _endpoint;
    WebSocketOptions _options;
    WebSocketHandlers _handlers;
    Phase _phase = Phase::Connecting;
    bool _writing = false;
    bool _timedOut = false;
};

// A session that never opens: the settings made a connection impossible. It still reports the
// failure later, never inside Connect, like every other failure.
class FailedSession final : public WebSocket::Session {
public:
    void Send(std::string) override {}
    void Close() override { *_closed = true; }
    // Shared with the task that Connect posts, so the task can read the flag after this session is
    // gone.
    std::shared_ptr<bool> _closed = std::make_shared<bool>(false);
};

// Returns null and fills error on failure. Pass error in empty, because its being empty is what
// decides the result.
std::shared_ptr<ssl::context> MakeTlsContext(const WebSocketOptions& options, std::string& error) {
    auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
    ErrorCode ec;
    context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                             ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1,
                         ec);
    context->set_verify_mode(ssl::verify_peer | ssl::verify_fail_if_no_peer_cert, ec);
    if (options.caFile.empty()) {
        context->set_default_verify_paths(ec);
        if (ec) error = "the system's certificate authorities could not be loaded: " + ec.message();
    } else {
        // Replaces the system's store instead of adding to it: only authorities from this file are
        // loaded.
        context->load_verify_file(options.caFile, ec);
        if (ec) error = "certificate authority file " + options.caFile + " could not be loaded: " + ec.message();
    }
    return error.empty() ? context : nullptr;
}

}  // namespace

WebSocket::WebSocket(std::shared_ptr<Session> session) : _session(std::move(session)) {}

// The session can outlive this object: its pending handlers hold it until the closing handshake
// has ended.
WebSocket::~WebSocket() { Close(); }

// Never returns null: settings that rule out a connection yield a FailedSession, and the caller
// learns of it through onClosed.
std::unique_ptr<WebSocket> WebSocket::Connect(NetworkThread& thread, const WebSocketEndpoint& endpoint,
                                              const WebSocketOptions& options, WebSocketHandlers handlers) {
    asio::io_context& io = thread._loop->io;
    if (!endpoint.secure) {
        auto session = std::make_shared<StreamSession<PlainStream>>(io, nullptr, endpoint, options, std::move(handlers));
        session->Start();
        return std::unique_ptr<WebSocket>(new WebSocket(session));
    }
    std::string error;
    if (auto tls = MakeTlsContext(options, error)) {
        auto session = std::make_shared<StreamSession<TlsStream>>(io, tls, endpoint, options, std::move(handlers));
        session->Start();
        return std::unique_ptr<WebSocket>(new WebSocket(session));
    }
    auto failed = std::make_shared<FailedSession>();
    // Posted so that the caller has its WebSocket before onClosed runs; a Close in between sets
    // the flag and silences the report. The handlers are still intact here, as they are moved only
    // in the branches that return.
    asio::post(io, [closed = failed->_closed, onClosed = std::move(handlers.onClosed), error] {
        if (!*closed && onClosed) onClosed(error);
    });
    return std::unique_ptr<WebSocket>(new WebSocket(failed));
}

void WebSocket::Send(std::string text) { _session->Send(std::move(text)); }

void WebSocket::Close() { _session->Close(); }

}  // namespace quill::net
