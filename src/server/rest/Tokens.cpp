#include "server/rest/Tokens.h"

#include <jwt/jwt.hpp>

#include "base/Enum.h"
#include "server/rest/Secrets.h"

namespace Server {
namespace {

// Not the registered "exp": the library would judge that one by the system's clock instead of ours.
constexpr const char* ExpiryClaim = "until";

constexpr const char* ScopeClaim = "for";

std::string Sign(const std::string& key, const std::string& kind, const std::string& playerId, int64_t expiry,
                 const std::string& scope) {
    jwt::jwt_object token{jwt::params::algorithm("HS256"), jwt::params::secret(key)};
    token.add_claim("sub", playerId).add_claim("kind", kind).add_claim(ExpiryClaim, expiry);
    // Tokens without one are written as they always were.
    if (!scope.empty()) token.add_claim(ScopeClaim, scope);
    return token.signature();
}

/// The signature that we would give the token's first two parts, in the token's own encoding.
std::string SignatureOf(const std::string& key, std::string_view signedPart) {
    auto [digest, error] = jwt::HMACSign<jwt::algo::HS256>::sign(key, signedPart);
    if (error) throw std::runtime_error("Cannot sign a token: " + error.message());
    std::string text = jwt::base64_encode(digest.data(), digest.size());
    text.resize(jwt::base64_uri_encode(text.data(), text.size()));
    return text;
}

}  // namespace

TimeSpan Tokens::LifetimeOf(TokenKind kind) {
    // The game does not repeat a request that met a 401, so an access token must outlast any sitting.
    return kind == TokenKind::Battle ? TimeSpan::FromMinutes(5) : TimeSpan::FromDays(30);
}

std::string Tokens::Issue(TokenKind kind, const std::string& playerId, const std::string& scope) const {
    return Sign(_key, EnumName(kind), playerId, (_clock.UtcNow() + LifetimeOf(kind)).UnixSeconds(), scope);
}

// A token is good when it is the very text that we would issue for its claims. Nothing in its header is believed, and
// nothing in its claims is read before its signature holds.
std::optional<Tokens::Holder> Tokens::Read(TokenKind kind, const std::string& token, TimeSpan grace) const {
    const size_t start = token.find('.') + 1, end = token.rfind('.');
    if (start == 0 || end <= start) return std::nullopt;
    if (!Secrets::Match(std::string_view(token).substr(end + 1),
                        SignatureOf(_key, std::string_view(token).substr(0, end))))
        return std::nullopt;
    try {
        const auto claims = nlohmann::json::parse(jwt::base64_uri_decode(token.data() + start, end - start));
        const auto& sub = claims.at("sub");
        const auto& until = claims.at(ExpiryClaim);
        const auto scope = claims.find(ScopeClaim);
        // A float or a huge number is none that we issue; converting it would be undefined.
        if (!sub.is_string() || !until.is_number_integer() ||
            (until.is_number_unsigned() && until.get<uint64_t>() > std::numeric_limits<int64_t>::max()) ||
            (scope != claims.end() && !scope->is_string()))
            return std::nullopt;
        Holder holder{sub.get<std::string>(), scope != claims.end() ? scope->get<std::string>() : std::string()};
        const auto expiry = until.get<int64_t>();
        const bool genuine = Secrets::Match(token, Sign(_key, EnumName(kind), holder.playerId, expiry, holder.scope));
        if (genuine && (_clock.UtcNow() - grace).UnixSeconds() < expiry) return holder;
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

std::optional<std::string> Tokens::Verify(TokenKind kind, const std::string& token, TimeSpan grace,
                                          const std::string& scope) const {
    auto holder = Read(kind, token, grace);
    if (!holder || holder->scope != scope) return std::nullopt;
    return std::move(holder->playerId);
}

}  // namespace Server
