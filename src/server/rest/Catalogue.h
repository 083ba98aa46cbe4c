#pragma once

#include <filesystem>

#include "server/rest/Model.h"
#include "server/rest/Request.h"

namespace Server {

/// The static data: parsed for the rules, and as the texts that the game downloads. Never changes once loaded.
class Catalogue {
public:
    /// Throws, naming the file at fault.
    explicit Catalogue(const std::filesystem::path& assets);

    const CommonData& Common() const { return _common; }
    /// A collection's version follows from its text, so editing a file is all it takes to publish it.
    const CollectionNamesResponse& Versions() const { return _versions; }
    /// Throws a `Refusal` for an unknown name.
    const SharedText& Text(const std::string& collection) const;
    /// Offers are no collection: the game sees only those that are made to its player.
    const std::vector<PersonalOffer>& Offers() const { return _offers; }

private:
    CommonData _common;
    CollectionNamesResponse _versions;
    std::map<std::string, SharedText> _texts;
    std::vector<PersonalOffer> _offers;
};

}  // namespace Server
