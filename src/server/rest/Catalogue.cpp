#include "server/rest/Catalogue.h"

#include "base/Files.h"
#include "server/rest/Request.h"
#include "server/rest/Secrets.h"

namespace Server {

Catalogue::Catalogue(const std::filesystem::path& assets) {
    _common.LoadFolder(assets / "data");
    for (const auto& name : CommonData::CollectionNames()) {
        const auto& text = _texts[name] = ReadFile(assets / "data" / (name + ".json"));
        const int version = std::stoi(Secrets::Hash(text).substr(0, 7), nullptr, 16);
        _versions.Collections.push_back({version, name});
    }
    _offers = Json::Deserialize<std::vector<PersonalOffer>>(ReadFile(assets / "server/offers.json"));
}

const std::string& Catalogue::Text(const std::string& collection) const {
    const auto found = _texts.find(collection);
    if (found == _texts.end()) throw Refusal(Refusal::NotFound, "No such collection");
    return found->second;
}

}  // namespace Server
