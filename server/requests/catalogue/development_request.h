#pragma once

#include <memory>
#include <string>

#include "core/settings/common.h"
#include "platform/net/url.h"
#include "server/api/api_base.h"
#include "server/requests/kept_reply.h"
#include "server/state/game_mgr.h"

namespace Quillamor::API {

// The development requests: a GET of T::kPath, filled with T::PathArgument of the casino store,
// on the development server, the reply kept with the request. The server is a setting, the REST
// host when empty; the session header goes only to the REST host, so pointing the setting
// elsewhere never hands that server the session token.
template <class T, class Record>
class DevelopmentRequest : public APIBase<T> {
public:
    using ResponseData = Record;

    std::string _hostURL;
    std::shared_ptr<Record> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) override {
        const auto* casinos = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler);
        quill::net::Url url = casinos != nullptr
                                  ? quill::net::BuildUrl(_hostURL.empty() ? Common::API_HOST_URL : _hostURL, T::kPath,
                                                         {T::PathArgument(*casinos)})
                                  : quill::net::Url::Refused("there is no casino store to name the casino or room");
        return this->Exchange(quill::net::HttpRequest::Get(std::move(url)), Authorization::Session,
                              Keep(_responseData));
    }

    void Fields(quill::engine::FieldVisitor& v) override { v("_hostURL", _hostURL); }
};

}  // namespace Quillamor::API
