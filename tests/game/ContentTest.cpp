// Loads all content, and looks up every name that the game's code spells out.
#include <filesystem>
#include <regex>
#include <set>

#include "WorldTest.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assembly.h"
#include "engine/content/Content.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Utf8.h"
#include "game/app/ResourceManager.h"
#include "game/app/text/LocalizationManager.h"

namespace game {
namespace {

// A particle goes by its bare name, which stands for a file in the effects folder. It takes a
// string_view so that it fits the same function pointer as the Audio lookups.
bool HasParticle(std::string_view name) {
    return Content::Exists(fmt::format("effects/{}.yaml", name));
}

// Assemble and FollowTemplates call each other: binding a tree leads to the templates its fields
// name, and those are bound in turn, until no new path turns up.
class ContentTest : public WorldTest {
protected:
    // Binds a tree without starting it, and then every template that its fields name.
    void Assemble(const std::string& path) {
        // The path is noted before its tree is loaded, so templates that name each other in a
        // circle end here, and one that many trees share is bound once.
        if (!assembled.insert(path).second) return;
        Guard([&] {
            const Blueprint& blueprint = Blueprint::Load(path);
            Assembly(blueprint, nullptr).Top()->Destroy();
            World::Step();
            FollowTemplates(blueprint);
        });
    }

private:
    // A field that is absent passes, since few nodes have all of these keys. A field that is
    // present must name something that exists, and a failure tells where it was written.
    static void ExpectNamed(const Blueprint& node, std::initializer_list<const char*> keys,
                            bool (*exists)(std::string_view)) {
        for (const char* key : keys) {
            const Data& name = node.properties[key];
            EXPECT_TRUE(!name || exists(name.Text())) << name.Where() << ": " << key;
        }
    }
    void FollowTemplates(const Blueprint& blueprint) {
        FollowTemplates(blueprint.properties);
        ExpectNamed(blueprint, {"attackSound", "hitSound"}, Audio::HasEffect);
        ExpectNamed(blueprint, {"DestroyParticleName", "prefabParticleBulletFireName"}, HasParticle);
        for (const Blueprint& child : blueprint.children) FollowTemplates(child);
    }
    // Goes down through maps and lists to the single values. The test for empty data comes before
    // its text is read, and only a text that starts with one of the two folders is taken for a
    // path.
    void FollowTemplates(const Data& data) {
        if (data.IsMap()) {
            for (const auto& entry : data.Entries()) FollowTemplates(entry.second);
        } else if (data.IsList()) {
            for (const Data& item : data.Items()) FollowTemplates(item);
        } else if (data && (data.Text().starts_with("templates/") || data.Text().starts_with("views/"))) {
            Assemble(data.Text());
        }
    }

    std::set<std::string> assembled;
};

// Loading covers every content file, but binding starts only from the folders listed here. Other
// templates are bound when a field in one of those trees names them.
TEST_F(ContentTest, EverythingLoads) {
    for (const std::string& path : Content::List("")) Guard([&] { Content::Load(path); });
    for (const char* folder : {"scenes", "popups", "units", "projectiles", "effects", "models/heads"}) {
        const std::vector<std::string> paths = Content::List(folder);
        // Without this, a folder that was renamed or emptied would pass with nothing checked.
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) Assemble(path);
    }
}

TEST_F(ContentTest, AllLanguagesOfATextHaveTheSamePlaceholders) {
    for (const std::string& path : Content::List("text")) {
        for (const auto& [key, translations] : Content::Load(path).Entries()) {
            // Holds the distinct patterns of use, one flag for each of param0 to param9. If one
            // language uses {param0} and {param1} and another only {param0}, the set has two
            // patterns and the test fails. Order and repetition do not count.
            std::set<std::vector<bool>> uses;
            for (const auto& [language, text] : translations.Entries()) {
                std::vector<bool> used;
                for (int i = 0; i < 10; ++i)
                    used.push_back(text.Text().find(fmt::format("{{param{}}}", i)) != std::string::npos);
                uses.insert(used);
            }
            EXPECT_EQ(uses.size(), 1u) << translations.Where() << ": " << key;
        }
    }
}

// A letter that no typeface has would be drawn as nothing, so each one must be found in the language's own.
TEST_F(ContentTest, EveryLetterOfEveryTextHasAGlyph) {
    for (const std::string& path : Content::List("text")) {
        for (const auto& [key, translations] : Content::Load(path).Entries()) {
            for (const auto& [language, text] : translations.Entries()) {
                for (const engine::CodePoint& letter : engine::DecodeUtf8(text.Text())) {
                    // Control characters such as a line break are not drawn, so they need no
                    // glyph.
                    if (letter.value < U' ') continue;
                    EXPECT_NE(engine::Fonts::Find(letter.value, language).index, 0u)
                        << translations.Where() << ": " << key << " in " << language << " has U+" << std::hex
                        << static_cast<uint32_t>(letter.value);
                }
            }
        }
    }
}

TEST_F(ContentTest, WhatTheCodeNamesExists) {
    const std::map<std::string, bool (*)(std::string_view)> exists{
        {"Localize", LocalizationManager::HasText},
        {"PlaySFX", Audio::HasEffect},
        {"PlayBGM", Audio::HasMusic},
        {"PlaySound", Audio::HasEffect},
        {"PlayParticle", HasParticle},
        {"PlayEffect", HasParticle},
        {"UIPopupNavigation::Push", [](std::string_view name) { return !!ResourceManager::GetPopupPrefab(name); }},
    };
    // Matches an optional template argument, the bracket and a whole string literal followed by a
    // comma or closing bracket; the second group is the name. A name put together at run time, as
    // in ("head" + id), does not match and is passed over.
    const std::regex literalCall(R"re((<\w+>)?\(\s*"([^"]+)"\s*[,)])re");
    int namesSeen = 0;
    for (const std::string& path : Content::List("../src/game", ".cpp")) {
        const std::string code = Content::ReadFile(path + ".cpp");
        for (const auto& [call, has] : exists) {
            for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
                std::cmatch match;
                // The match must begin right after the call's name, so a longer name that merely
                // starts the same way is skipped. The matches point into the code string, which
                // outlives them.
                if (!std::regex_search(&code[at + call.size()], match, literalCall,
                                       std::regex_constants::match_continuous))
                    continue;
                ++namesSeen;
                EXPECT_TRUE(has(match.str(2))) << path << ": " << call << " " << match.str(2);
            }
        }
    }
    // If the folder or the pattern stopped matching, the loops would find nothing and pass, so at
    // least one name must have been seen.
    EXPECT_GT(namesSeen, 0);
}

}  // namespace
}  // namespace game
