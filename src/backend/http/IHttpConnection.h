#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane {

/// Gets the body of an answer, or the text of a failure: the response code (0 for none), a blank and the reason.
using TextCallback = std::function<void(const std::string&)>;
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct ServerResponse {
    /// False when no answer came at all.
    bool netSuccess = false;
    long code = 0;
    std::string responseText;
};

/// The way to the backend. Exactly one of a request's two callbacks is called, once, in some later frame; either
/// may be empty. Nothing is retried.
class IHttpConnection {
public:
    virtual ~IHttpConnection() = default;

    virtual void SendGet(const std::string& url, HttpHeaders headers, TextCallback onSuccess,
                         TextCallback onFailure) = 0;
    /// `data` is JSON, or empty.
    virtual void SendPost(const std::string& url, const std::string& data, HttpHeaders headers, TextCallback onSuccess,
                          TextCallback onFailure) = 0;
    /// `data` is MessagePack.
    virtual void SendPost(const std::string& url, const std::vector<uint8_t>& data, HttpHeaders headers,
                          TextCallback onSuccess, TextCallback onFailure) = 0;
    /// Stalls the game until the answer is in.
    virtual ServerResponse SendPostSync(const std::string& url, const std::string& data, HttpHeaders headers) = 0;
};

}  // namespace Quorvane
