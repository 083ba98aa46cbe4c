#include "apps/drive/Probes.h"

#include <array>
#include <deque>

#include "backend/Backend.h"
#include "backend/auth/AuthController.h"
#include "base/Strings.h"
#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/client/BattleController.h"
#include "battle/client/EventDispatcher.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipPhysController.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "content/maps/DrawnLand.h"
#include "core/Layers.h"
#include "core/boot/Boot.h"
#include "game/App.h"
#include "platform/http/HttpClient.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Widgets.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/cameras/SceneCamera.h"
#include "presentation/views/ShipMenuView.h"
#include "ui/battle_hud/HudHelpers.h"
#include "ui/battle_hud/ShipFollower.h"
#include "ui/battle_hud/UIIndicators.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane::Probes {
namespace {

using Models::JsonValue;
using Models::JsonView;

/// Hull damage by victim and attacker in this battle, as the rules told this game.
struct Wounds {
    Subscription listening, gathering;
    std::map<int, std::map<int, int>> byVictim;
};

/// Where the player's own ship was at the end of each frame of the last half minute online, by the room's server time;
/// and, for each other ship, when the reports of her motion that came in the last seconds were sent.
struct Course {
    std::optional<int> lastTime;
    std::deque<std::array<double, 3>> points;
    std::map<int, std::deque<int>> reports;
};

Course& TheCourse() {
    static auto* course = new Course;
    return *course;
}

constexpr int ReportsKeptMs = 3'000;

/// The longest wait between two reports of the ship's motion, or since the last, over the second before the moment
/// of `Battle`'s `time`, in milliseconds; empty for a ship with no reports.
std::optional<int> LongestReportGap(int playerId) {
    const Course& course = TheCourse();
    const auto found = course.reports.find(playerId);
    if (!course.lastTime || found == course.reports.end() || found->second.empty()) return std::nullopt;
    const int now = *course.lastTime;
    int longest = now - found->second.back();
    for (std::size_t i = 1; i < found->second.size(); ++i) {
        if (std::int64_t{now} - found->second[i] <= 1'000)
            longest = std::max(longest, found->second[i] - found->second[i - 1]);
    }
    return longest;
}

void KeepCourse() {
    constexpr int KeptMs = 30'000;
    Course& course = TheCourse();
    if (!IsInOnlineRoom()) {
        course = {};
        return;
    }
    const int now = App::Find<P2PNet>()->Client().ServerTime();
    course.lastTime = now;
    if (const auto* holder = App::Find<PlayersHolder>()) {
        for (const Ref<Ship>& ship : holder->AllShips()) {
            if (!ship || !ship->RoomSpawned() || ship->IsMine()) continue;
            const std::optional<int> sent = ship->NetworkView()->LastReportTime();
            std::deque<int>& times = course.reports[ship->PlayerId()];
            if (sent && (times.empty() || times.back() != *sent)) times.push_back(*sent);
            while (!times.empty() && std::int64_t{now} - times.front() > ReportsKeptMs) times.pop_front();
        }
    }
    const Ship* own = App::Find<PlayersHolder>() ? App::PlayersHolder().SelfShip() : nullptr;
    if (!own || own->Dead()) return;
    course.points.push_back({static_cast<double>(now), own->GetNode().Position().x, own->GetNode().Position().z});
    while (std::int64_t{now} - static_cast<std::int64_t>(course.points.front()[0]) > KeptMs) course.points.pop_front();
}

Wounds& TheWounds() {
    static auto* wounds = new Wounds;  // The dispatcher may be gone before any static is destroyed.
    return *wounds;
}

// Subscribed before the match is, so the victim still shows the health from before the hit.
void CountWound(int attackerId, int victimId, Contracts::PartType part, int health) {
    const Ship* victim = App::Net().InRoom() ? App::PlayersHolder().GetShipByID(victimId) : nullptr;
    if (part != Contracts::PartType::Hull || !victim || !victim->HasDummy()) return;
    TheWounds().byVictim[victimId][attackerId] += std::max(0, victim->HullHealth() - health);
}

/// The drawn land of the battle map now loaded. A condition may ask for it every frame, so it is gathered once a map.
const DrawnLand& LandOfTheMap() {
    static Ref<Node> map;
    static std::optional<DrawnLand> land;
    const MapBattle* battle = BattleServices::MapBattle();
    Node* now = battle ? &battle->GetNode() : nullptr;
    if (!land || map.Get() != now || land->Empty()) {
        land.emplace(Host());
        map = now ? Ref<Node>(*now) : Ref<Node>();
    }
    return *land;
}

/// The highest drawn ground under a ship's hull, where her collider reaches, in metres; -1 over open water. Above 0 she
/// lies on land that the player sees above the sea.
float GroundUnder(const Ship& ship) {
    const Node& node = ship.GetNode();
    const auto* capsule = node.Get<CapsuleCollider>();
    if (!capsule) return -1;
    const float along = capsule->height / 2 - capsule->radius / 2, across = capsule->radius * 0.8f;
    const DrawnLand& land = LandOfTheMap();
    float highest = -1;
    for (const Vec2& offset : {Vec2(0, 0), Vec2(0, along), Vec2(0, -along), Vec2(across, 0), Vec2(-across, 0)}) {
        const Vec3 at = node.Position() + node.Right() * offset.x + node.Forward() * offset.y;
        if (const auto ground = land.HeightAt({at.x, at.z})) highest = std::max(highest, *ground);
    }
    return highest;
}

JsonValue Describe(const Ship& ship) {
    const Node& node = ship.GetNode();
    JsonValue json;
    json.Set("id", ship.PlayerId()).Set("team", ship.Player()->Team()).Set("name", ship.PlayerName());
    json.Set("x", node.Position().x)
        .Set("z", node.Position().z)
        .Set("yaw", node.EulerAngles().y)
        .Set("speed", ship.Speed());
    json.Set("health", ship.HullHealth()).Set("maxHealth", ship.HullsHealthMax()).Set("sails", ship.SailsHealth());
    json.Set("damage", ship.Damage()).Set("kills", ship.Kills()).Set("sunk", ship.Dead());
    // How far the rudder is over, from -1 to port to 1 to starboard.
    json.Set("steer", ship.PhysController().CurrentSteering());
    JsonValue hurtBy = JsonValue::Object();
    const auto& wounds = TheWounds().byVictim;
    if (const auto found = wounds.find(ship.PlayerId()); found != wounds.end()) {
        for (const auto& [attacker, damage] : found->second) hurtBy.Set(std::to_string(attacker), damage);
    }
    json.Set("hurtBy", hurtBy);
    if (const auto gap = LongestReportGap(ship.PlayerId())) json.Set("reportGap", *gap);
    json.Set("balls", ship.BallsFired());
    json.Set("ground", GroundUnder(ship));
    return json;
}

bool AreCloseTimes(JsonView a, JsonView b) {
    constexpr double Moment = 2;
    const auto first = a.IsString() ? DateTime::TryParse(a.AsString()) : std::nullopt;
    const auto second = b.IsString() ? DateTime::TryParse(b.AsString()) : std::nullopt;
    return first && second && std::abs((*first - *second).TotalSeconds()) <= Moment;
}

std::set<std::string> Keys(JsonView a, JsonView b) {
    std::set<std::string> keys;
    for (const JsonView side : {a, b}) {
        for (const auto& [key, value] : side.Members()) keys.emplace(key);
    }
    return keys;
}

/// The texts over ships (names, distances, damage numbers) and how many of the ships' indicators stand elsewhere than
/// over their ship's anchor, by more than a pixel.
JsonValue DescribeLabels(const std::vector<VisibleWidget>& visible) {
    JsonValue labels;
    const auto* root = App::Find<UIRoot>();
    const UIIndicators* layer = root && root->Indicators ? root->Indicators.Get() : nullptr;
    int texts = 0, astray = 0;
    if (layer) {
        texts = static_cast<int>(std::ranges::count_if(visible, [&](const VisibleWidget& widget) {
            return widget.node->IsUnder(layer->GetNode()) && !Strings::Trim(widget.text).empty();
        }));
        const ShipCamera* camera = App::Find<Match>() ? App::ShipCamera() : nullptr;
        for (const Node* kind : {layer->shipsImages.Get(), layer->shipsTexts.Get()}) {
            for (Node* indicator : kind ? kind->Children() : std::vector<Node*>{}) {
                auto* follower = indicator->Get<ShipFollower>();
                const Ship* ship = follower ? follower->FollowedShip() : nullptr;
                if (!camera || !ship || ship->Dead() || !follower->box || !follower->box->IsActiveInTree()) continue;
                const Node& anchor = camera->IsZoom() ? ship->IndicatorHulls() : ship->IndicatorSails();
                const Vec2 over = Vec2(ProjectToScreen(anchor.Position()));
                astray += glm::distance(RectTransform::Of(*indicator).ScreenPosition(), over) > 1;
            }
        }
    }
    labels.Set("texts", texts).Set("astray", astray);
    return labels;
}

}  // namespace

std::string State() {
    const auto* root = App::Find<UIRoot>();
    return EnumName(root ? root->State() : UIRoot::UIState::Unknown);
}

JsonView Player() {
    const auto* backend = App::Find<Backend>();
    return backend ? JsonView(backend->PlayerData().Document()) : JsonView();
}

JsonValue StoredPlayer() {
    const auto* logIn = App::Backend().AuthController();
    if (!logIn) throw std::runtime_error("The game has not logged in");
    const auto response = Host().Get<HttpClient>().SendBlocking({
        .Url = App::BackendServer() + "api/player",
        .Headers = {{IAuthController::HeaderKey, logIn->HeaderValue()}},
    });
    if (response.Code != 200) throw std::runtime_error("The backend did not answer: " + response.Error);
    return JsonValue::Parse(response.Body);
}

JsonValue Battle() {
    JsonValue battle, ships = JsonValue::Array();
    // The battle's own list of ships, sunk ones included, rather than a walk of the whole scene: a script's `until
    // battle ...` asks for this every frame.
    std::vector<const Ship*> all;
    if (const auto* holder = App::Find<PlayersHolder>()) {
        for (const Ref<Ship>& ship : holder->AllShips()) {
            if (ship) all.push_back(ship.Get());
        }
    }
    std::ranges::sort(all, {}, &Ship::PlayerId);
    for (const Ship* ship : all) {
        if (!ship->Player() || !ship->HasDummy()) continue;
        ships.Add(Describe(*ship));
        if (ship->IsSelf() && (ship->NotDead() || !battle.Find("me"))) battle.Set("me", Describe(*ship));
    }
    // Where the one scene camera stands and looks, whichever mode holds it.
    const Node& camera = Boot::SceneCamera().GetNode();
    JsonValue view;
    view.Set("x", camera.Position().x).Set("y", camera.Position().y).Set("z", camera.Position().z);
    view.Set("yaw", camera.EulerAngles().y).Set("pitch", camera.EulerAngles().x);
    // How many degrees the view is turned away from the player's bow.
    const Ship* own = App::Find<PlayersHolder>() ? App::PlayersHolder().SelfShip() : nullptr;
    if (own && own->NotDead()) {
        const float off =
            -Math::SignedAngle(Math::Flat(camera.Forward()), Math::Flat(own->GetNode().Forward()), Math::Up);
        view.Set("offBow", std::abs(off));
        // Metres from her waterline amidships: too few, and the camera stands among her masts and sails.
        view.Set("fromShip", glm::distance(camera.Position(), own->GetNode().Position()));
    }
    battle.Set("camera", view);
    const ShipCamera* shipCamera = App::Find<Match>() ? App::ShipCamera() : nullptr;
    const Ship* aim = shipCamera && shipCamera->IsInited() ? shipCamera->ShipTarget() : nullptr;
    battle.Set("aim", aim ? JsonValue(aim->PlayerId()) : JsonValue());
    // Whether the guns on the side that the view has chosen are loaded and bear on the ship it is locked onto, so that
    // a volley fired now goes her way rather than as far round as their arc allows.
    bool bears = false;
    if (own && own->NotDead() && aim && aim->NotDead()) {
        const ShipWeaponMain& weapon = own->Weapon();
        const WeaponSector* guns = weapon.CurrentSector();
        bears = guns && guns->IsTotallyReady() &&
                weapon.CalcSector(weapon.GetAccuratePredictedPosition(*aim)) == weapon.Broadside();
    }
    battle.Set("bears", bears);
    if (TheCourse().lastTime) battle.Set("time", *TheCourse().lastTime);
    battle.Set("labels", DescribeLabels(Host().Get<Widgets>().Visible()));
    battle.Set("online", IsInOnlineRoom()).Set("ships", ships);
    // Whether this game runs the bots, and speaks for the room.
    battle.Set("master", IsInOnlineRoom() && App::Find<P2PNet>()->IsMaster());
    if (const Match* match = App::Find<Match>()) battle.Set("map", match->MapName()).Set("finished", match->Finished());
    return battle;
}

JsonValue Port() {
    const Platform::Camera& camera = Boot::SceneCamera().Camera();
    JsonValue view;
    view.Set("fov", camera.fieldOfView);
    const MapMenu* map = App::MapMenu();
    const ShipMenuView* ship = map ? map->ViewedShipModel() : nullptr;
    const auto boundsOf = [](const Node* root) {
        Bounds bounds;
        if (!root) return bounds;
        for (const Renderer* renderer : root->FindAllInChildren<Renderer>()) {
            const Bounds part = renderer->WorldBounds();
            if (part.Empty()) continue;
            bounds.Add(part.min);
            bounds.Add(part.max);
        }
        return bounds;
    };
    // The box on screen around a box in the world, in shares of the screen from the bottom left; unclipped.
    const auto onScreen = [&camera](const Bounds& bounds) {
        Vec2 low(Math::Infinity), high(-Math::Infinity);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                          corner & 4 ? bounds.max.z : bounds.min.z);
            const Vec3 point = camera.WorldToViewportPoint(at);
            low = glm::min(low, Vec2(point));
            high = glm::max(high, Vec2(point));
        }
        return std::pair(low, high);
    };
    Bounds whole = ship ? boundsOf(ship->lods.Get()) : Bounds{};
    const Bounds flags = ship ? boundsOf(ship->flags.Get()) : Bounds{};
    if (!flags.Empty()) {
        whole.Add(flags.min);
        whole.Add(flags.max);
    }
    if (whole.Empty()) return JsonValue().Set("camera", view.Set("ship", JsonValue()).Set("flags", JsonValue()));
    const auto [low, high] = onScreen(whole);
    const Vec2 shown = glm::max(glm::min(high, Vec2(1)) - glm::max(low, Vec2(0)), Vec2(0));
    view.Set("ship", shown.x * shown.y).Set("above", Math::Clamp01(1 - high.y));
    const auto [flagLow, flagHigh] = onScreen(flags);
    view.Set("flags", !flags.Empty() && glm::all(glm::greaterThanEqual(flagLow, Vec2(0))) &&
                          glm::all(glm::lessThanEqual(flagHigh, Vec2(1))));
    return JsonValue().Set("camera", view);
}

JsonValue Track() {
    JsonValue points = JsonValue::Array();
    for (const auto& [time, x, z] : TheCourse().points) points.Add(JsonValue::Array().Add(time).Add(x).Add(z));
    return points;
}

void FollowBattle() {
    KeepCourse();
    Wounds& wounds = TheWounds();
    const Match* match = App::Find<Match>();
    if (wounds.listening || !match || !match->HasBattle()) return;
    auto& dispatcher = match->Battle().Dispatcher();
    wounds.listening = dispatcher.OnHealth.Subscribe(CountWound);
    wounds.gathering = dispatcher.OnGathering.Subscribe([](int) { TheWounds().byVictim.clear(); });
}

bool IsInOnlineRoom() {
    const auto* net = App::Find<P2PNet>();
    return net && !net->Client().IsOffline() && net->Client().State() != Rooms::ConnectionState::Disconnected;
}

std::map<std::string, Ref<Node>> Controls() {
    std::map<std::string, Ref<Node>> controls;
    const auto* manager = App::Find<UIManager>();
    if (!manager) return controls;
    for (const auto& [key, binding] : manager->Bindings()) {
        if (binding.selectableObject)
            controls[Format("{0} {1}", key.key, key.val)] = binding.selectableObject->GetNode();
    }
    return controls;
}

std::optional<std::string> FirstDifference(JsonView a, JsonView b) {
    const auto below = [](const std::string& key, const std::string& path) {
        return path.empty() ? key : key + "/" + path;
    };
    if (a.IsObject() && b.IsObject()) {
        for (const auto& key : Keys(a, b)) {
            if (const auto path = FirstDifference(a.Find(key), b.Find(key))) return below(key, *path);
        }
    } else if (a.IsArray() && b.IsArray() && a.Size() == b.Size()) {
        for (size_t i = 0; i < a.Size(); ++i) {
            if (const auto path = FirstDifference(a.At(i), b.At(i))) return below(std::to_string(i), *path);
        }
    } else if (!(a.IsNull() && b.IsNull()) && a != b && !AreCloseTimes(a, b)) {
        return "";
    }
    return std::nullopt;
}

}  // namespace Quorvane::Probes
