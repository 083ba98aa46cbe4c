#pragma once

#include "base/Log.h"
#include "model/json/Json.h"

#include <filesystem>

namespace Moravel::Models {

/// The base of a record that is kept in a file. It can ask whoever keeps it for a save.
class SaveData {
public:
    void SetSaveRequestedListener(std::function<void()> listener) { _listener = std::move(listener); }

protected:
    void SaveRequest() const {
        if (_listener) _listener();
    }

private:
    std::function<void()> _listener;
};

enum class SaveFormat { Binary, XML, JSON };

/// Keeps a JSON tree in a file of one format. `message` is set to the failure's text, or emptied.
class ISaverLoader {
public:
    virtual ~ISaverLoader() = default;

    /// Throws for a value outside the enumeration.
    static std::unique_ptr<ISaverLoader> For(SaveFormat format);

    std::optional<JsonValue> Read(const std::filesystem::path& from, std::string& message) const;
    bool Write(const std::filesystem::path& to, JsonView data, std::string& message) const;

private:
    virtual std::string Encode(JsonView data) const = 0;
    virtual JsonValue Decode(std::string_view content) const = 0;
};

/// Saves and loads one type of record, which has a JSON member list. Failures are logged.
template <std::derived_from<SaveData> T>
class SaveMaster {
public:
    explicit SaveMaster(SaveFormat format) : _saver(ISaverLoader::For(format)) {}

    std::optional<T> Load(const std::filesystem::path& filename) const {
        std::string message;
        const std::optional<JsonValue> file = _saver->Read(filename, message);
        if (!file) {
            Log::Error("{}", message);
            return std::nullopt;
        }
        if (Json::ToObject<std::string>(file->Find("type")) != TypeName<T>()) {
            Log::Warning("Loaded ISaveData is not of Save Type: {}", TypeName<T>());
            return std::nullopt;
        }
        return Json::ToObject<std::optional<T>>(file->Find("data"));
    }

    bool Save(const std::filesystem::path& filename, const T& data) const {
        JsonValue file;
        file.Set("type", std::string(TypeName<T>())).Set("data", Json::FromObject(data, JsonProfile::Defaults));
        std::string message;
        const bool written = _saver->Write(filename, file, message);
        if (!written) Log::Error("{}", message);
        return written;
    }

private:
    std::unique_ptr<ISaverLoader> _saver;
};

}  // namespace Moravel::Models
