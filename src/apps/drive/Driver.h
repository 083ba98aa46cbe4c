#pragma once

#include "apps/drive/DrivenGame.h"
#include "apps/drive/Script.h"
#include "core/ModelNames.h"
#include "model/json/JsonValue.h"
#include "platform/widgets/Widgets.h"

namespace Quorvane {

/// Carries out the commands of a drive script; docs/testing.md lists them. A command that fails throws.
class Driver {
public:
    using JsonValue = Models::JsonValue;

    /// What the `restart` command hands on to the next process.
    struct Memory {
        JsonValue variables = JsonValue::Object();
        bool restartWanted = false;
    };

    Driver(DrivenGame& game, Memory& memory) : _game(game), _memory(memory) {}

    /// Answers what the command has to tell, or null.
    JsonValue Execute(ScriptLine line);

private:
    /// Something that holds or not, with what was seen when it was last tested.
    using Condition = std::function<bool(std::string& seen)>;
    using Value = std::function<JsonValue()>;

    bool Prepare(ScriptLine& line);
    void EditAccount(const std::string& path, const JsonValue& value);
    bool Direct(ScriptLine& line);
    void ExecuteAll(const std::string& commands, char separator);
    void Await(const Condition& condition, double seconds);
    JsonValue Look(ScriptLine& line);
    JsonValue DescribeWidgets();
    void Show(const std::string& templateName);

    // DriverInput.cpp
    bool Act(ScriptLine& line);
    Vec2 FindTarget(ScriptLine& line);
    std::optional<Vec2> Reach(const std::function<bool(const VisibleWidget&)>& matches);
    std::optional<Vec2> ReachControl(const std::string& control);
    static std::string ReadControl(ScriptLine& line);
    void PressKey(ScriptLine& line);
    void LookAtShip(int playerId);

    // DriverConditions.cpp
    Condition ReadCondition(ScriptLine& line);
    Condition ReadComparison(ScriptLine& line);
    Value ReadSum(ScriptLine& line);
    Value ReadValue(ScriptLine& line);

    std::vector<VisibleWidget> Visible() { return _game.GetEngine().Get<Widgets>().Visible(); }

    DrivenGame& _game;
    Memory& _memory;
    Ref<Node> _shown;
};

}  // namespace Quorvane
