/*
 * Loads the static data from the assets folder once, at construction, and hands it out read-only.
 * Each collection's file is kept as plain and gzip text, and its version is computed from that
 * same text.
 */
#include "server/rest/Catalogue.h"

#include <httplib.h>

#include "base/Files.h"
#include "server/rest/Request.h"
#include "server/rest/Secrets.h"

namespace Server {

PackedText::PackedText(std::string text) : plain(std::move(text)) {
    httplib::detail::gzip_compressor packer;
    // The true marks the only and last block, so the gzip stream is complete after one call.
    const bool packed = packer.compress(plain.data(), plain.size(), true, [this](const char* data, size_t size) {
        gzip.append(data, size);
        return true;
    });
    if (!packed) throw std::runtime_error("Cannot pack a text with gzip");
}

Catalogue::Catalogue(const std::filesystem::path& assets) {
    _common.LoadFolder(assets / "data");
    for (const auto& name : CommonData::CollectionNames()) {
        const auto& text = _texts[name] =
            std::make_shared<const PackedText>(ReadFile(assets / "data" / (name + ".json")));
        // Seven hexadecimal digits reach at most 268435455, which fits an int; eight could
        // overflow it and make stoi throw.
        const int version = std::stoi(Secrets::Hash(text->plain).substr(0, 7), nullptr, 16);
        _versions.Collections.push_back({version, name});
    }
    _offers = Json::Deserialize<std::vector<PersonalOffer>>(ReadFile(assets / "server/offers.json"));
}

const SharedText& Catalogue::Text(const std::string& collection) const {
    const auto found = _texts.find(collection);
    if (found == _texts.end()) throw Refusal(Refusal::NotFound, "No such collection");
    return found->second;
}

}  // namespace Server
