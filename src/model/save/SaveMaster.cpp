/*
 * Keeps a JSON tree in a file as MessagePack, XML or indented JSON. For picks the class for a
 * format, and the public Read and Write combine its private Encode or Decode with the file access.
 * Both turn a std::exception from either step into a message and an empty or false result, so
 * callers check the return value.
 */
#include "model/save/SaveMaster.h"

#include "base/Files.h"
#include "model/save/JsonXml.h"

#include <nlohmann/json.hpp>

namespace Moravel::Models {
namespace {

class BinarySaverLoader : public ISaverLoader {
    std::string Encode(JsonView data) const override {
        std::string bytes;
        nlohmann::ordered_json::to_msgpack(data.Node(), bytes);
        return bytes;
    }

    JsonValue Decode(std::string_view content) const override {
        // Malformed bytes make from_msgpack throw, which Read turns into a message.
        return JsonValue(nlohmann::ordered_json::from_msgpack(content));
    }
};

class XmlSaverLoader : public ISaverLoader {
    std::string Encode(JsonView data) const override { return ToXml(data); }
    JsonValue Decode(std::string_view content) const override { return FromXml(content); }
};

class JsonSaverLoader : public ISaverLoader {
    std::string Encode(JsonView data) const override { return data.Dump(4); }
    JsonValue Decode(std::string_view content) const override { return JsonValue::Parse(content); }
};

}  // namespace

std::unique_ptr<ISaverLoader> ISaverLoader::For(SaveFormat format) {
    switch (format) {
        case SaveFormat::Binary: return std::make_unique<BinarySaverLoader>();
        case SaveFormat::XML: return std::make_unique<XmlSaverLoader>();
        case SaveFormat::JSON: return std::make_unique<JsonSaverLoader>();
    }
    // Reached only by a value cast from outside the enumeration. With no default above, a compiler
    // can warn about a format that is added but not handled.
    throw std::invalid_argument("unknown safe format " + EnumName(format));
}

std::optional<JsonValue> ISaverLoader::Read(const std::filesystem::path& from, std::string& message) const {
    message.clear();
    try {
        return Decode(ReadFile(from));
    } catch (const std::exception& error) {
        message = error.what();
        return std::nullopt;
    }
}

bool ISaverLoader::Write(const std::filesystem::path& to, JsonView data, std::string& message) const {
    message.clear();
    try {
        // Encode finishes before the file is touched, so a tree that cannot be encoded leaves an
        // existing file alone.
        WritePrivateFile(to, Encode(data));
        return true;
    } catch (const std::exception& error) {
        message = error.what();
        return false;
    }
}

}  // namespace Moravel::Models
