/*
 * Saves a small record to a file and loads it back in binary, XML and JSON, then checks what
 * SaveMaster and a price factory refuse. Failed saves and loads come back as false or an empty
 * result; a wrong format or a missing default throws.
 */
#include "model/save/SaveMaster.h"

#include "ModelFixture.h"
#include "model/rules/Factory.h"
#include "support/TempFolder.h"

namespace Moravel::Models {
namespace {

struct Logbook : SaveData {
    std::string Title;
    std::map<std::string, std::vector<double>> Soundings;
    std::optional<bool> Signed;
    JSON_MEMBERS(Title, Soundings, Signed)
};

struct Chart : SaveData {
    JSON_MEMBERS()
};

TEST(SaveMaster, EachFormatGivesBackWhatWasSavedAndRefusesAnythingElse) {
    const TempFolder folder;
    const auto file = folder.Path() / "logbook";
    Logbook saved;
    // Markup, quotes, a non-ASCII letter, an outer space and a line break would come back changed
    // if a format trimmed or failed to escape them.
    saved.Title = " </text> &lt; \"Järnek\"\n";
    saved.Soundings = {{"Bay \">", {1.5, -2}}, {"open sea", {}}};

    for (const SaveFormat format : {SaveFormat::Binary, SaveFormat::XML, SaveFormat::JSON}) {
        const SaveMaster<Logbook> master(format);
        ASSERT_TRUE(master.Save(file, saved));
        const Logbook loaded = master.Load(file).value();
        EXPECT_EQ(std::tie(loaded.Title, loaded.Soundings, loaded.Signed),
                  std::tie(saved.Title, saved.Soundings, saved.Signed));

        EXPECT_FALSE(SaveMaster<Chart>(format).Load(file));
        EXPECT_FALSE(master.Save(file / "inside a file", saved));
        // Cuts the end off a good file; the next pass saves over it first.
        std::filesystem::resize_file(file, std::filesystem::file_size(file) - 12);
        EXPECT_FALSE(master.Load(file));
    }
    EXPECT_THROW(SaveMaster<Logbook>(SaveFormat{3}), std::invalid_argument);
}

TEST(Factory, MakesWhatWasRegistered) {
    PriceFactory factory;
    EXPECT_THROW(factory.Build(), std::out_of_range);
    factory.Register<DefaultPrice>("default");
    factory.Register<MoneyPrice>("money");
    EXPECT_EQ(factory.Build()->Type, "default");
    EXPECT_EQ(factory.Make("money", Parse("{'value':4}"))->As<MoneyPrice>()->Value, 4);
}

}  // namespace
}  // namespace Moravel::Models
