/*
 * Checks the services that live as long as the game: the profile, language, sounds and analytics.
 * The tests change the profile or the simulated phone, then load a scene or start the game again,
 * and look at what was stored, shown, played or sent. A relaunch keeps the stored preferences,
 * which is how lasting choices are told from passing state.
 */
#include "profile/lenguage_edit_module.h"
#include "progression/chests/manager_chest.h"
#include "support/profile_test.h"

namespace vellorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ServicesTest = ProfileTest;

TEST_F(ServicesTest, ThePersistentObjectsAreMadeOnceAndFollowTheScene) {
    const auto first = UserData::userData;
    EXPECT_TRUE(phone.screenKeptAwake);
    // Loading the lobby twice in a row shows that even a repeated scene adds no second set of
    // persistent objects.
    for (const auto scene : {TheScene::SceneParis04, TheScene::SceneTheLobby, TheScene::SceneTheLobby}) {
        enter(scene);
        EXPECT_EQ(engine().sceneIndex(), static_cast<int>(scene));
        EXPECT_EQ(ManagerChest::instance->currentScene, scene);
        EXPECT_EQ(engine().persistent().children().size(), 4u);
    }
    EXPECT_EQ(UserData::userData, first);
}

TEST_F(ServicesTest, ARunThatBeginsInAMachineKnowsWhereItIs) {
    restart([](Engine& game) {
        addPersistentResources(game);
        // This game has a machine as its sole scene, so the current scene has to be known without
        // any change of scene.
        game.addScene([](Object& scene) { addSceneServices(scene, TheScene::SceneEgypt02, "music/egypt"); });
    });
    step();
    EXPECT_EQ(ManagerChest::instance->currentScene, TheScene::SceneEgypt02);
}

TEST_F(ServicesTest, TheDeviceChoosesTheLanguageUntilThePlayerDoes) {
    constexpr Localized greeting{.es = "Hola", .pt = "Olá", .en = "Hello"};
    for (const auto& [language, text] : {std::pair{SystemLanguage::portuguese, "Olá"},
                                         {SystemLanguage::other, "Hello"},
                                         {SystemLanguage::spanish, "Hola"}}) {
        phone.systemLanguage = language;
        relaunch();
        EXPECT_EQ(greeting.str(), text);
    }
    // The phone is still set to Spanish from the last round, so a Portuguese greeting after the
    // relaunch can come just from the player's stored choice.
    profile().SetLenguage(Idioms::Portuges);
    relaunch();
    EXPECT_EQ(greeting.str(), "Olá");
    EXPECT_EQ(prefs().getString("myIdiom"), "Portuges");

    // Here the text is asked for while the scene is being built, with no persistent resources
    // added, so the language has to come from the saved preference.
    std::string beforeTheProfileExists;
    restart([&](Engine& game) { game.addScene([&](Object&) { beforeTheProfileExists = greeting.str(); }); });
    EXPECT_EQ(beforeTheProfileExists, "Olá");
}

TEST_F(ServicesTest, ASceneTextKeepsOnlyTheVariantOfTheLanguage) {
    for (const auto& [language, kept] :
         {std::pair<Idioms, std::string>{Idioms::English, ""}, {Idioms::Spanish, "es"}, {Idioms::Portuges, "pt"}}) {
        profile().SetLenguage(language);
        const Object& text = spawn([](Object& object) {
            object.add<Label>().text = "Hello";
            auto& module = object.add<LenguageEditModule>();
            (module.spanishText = object.addChild("es"))->hide();
            (module.portugesText = object.addChild("pt"))->hide();
        });
        step();
        // English is the text of the label itself, so both variants go. For another language the
        // label is emptied and its variant, hidden until now, is shown in its place.
        EXPECT_EQ(text.get<Label>()->text, kept.empty() ? "Hello" : "");
        ASSERT_EQ(text.children().size(), kept.empty() ? 0u : 1u);
        EXPECT_TRUE(kept.empty() || text.child(kept)->activeSelf());
    }
}

TEST_F(ServicesTest, ASoundIsAPlaceInTheListOfTheLoadedScene) {
    playSound(MenuSounds::iceChallenge);
    // The lobby's list has nothing at this place, so the call is silent.
    playSound(GameSounds::challengeFail);
    EXPECT_THAT(recorded.sounds, ElementsAre("iceChallenge"));
    enter(TheScene::SceneFruitSlot01);
    playSound(GameSounds::challengeFail);
    // The number is looked up in the list of the machine now, where the same place holds another
    // sound.
    playSound(MenuSounds::openChest);
    EXPECT_THAT(recorded.sounds, ElementsAre("challengeFail", "pirinpinpin"));
}

TEST_F(ServicesTest, TheBonusLadderRisesAndBusySourcesAreCutInTurn) {
    auto& sounds = *ManagerSounds::instance;
    // Six landings climb from step 0 to step 4 and then stay there; the reset sends the next one
    // back to step 0.
    for (int landed = 0; landed < 6; ++landed) sounds.PlayBonus();
    sounds.ResetBonus();
    sounds.PlayBonus();
    EXPECT_THAT(recorded.sounds, ElementsAre("bonusStep0", "bonusStep1", "bonusStep2", "bonusStep3", "bonusStep4",
                                             "bonusStep4", "bonusStep0"));
    playSound(MenuSounds::chat);
    // The sources take turns. The seventh sound is back on the first source, and the eighth takes
    // over the second, which had played an earlier step.
    EXPECT_EQ(sounds.audioSource1->clip.name, "effects/bonusStep0");
    EXPECT_EQ(sounds.audioSource2->clip.name, "effects/chat");
}

TEST_F(ServicesTest, MutingLastsAcrossRunsAndALoopCanStillBeStopped) {
    ManagerSounds::instance->PlayLoopBar();
    // The two loops are the background music and the counting bar.
    EXPECT_EQ(phone.looping.size(), 2u);
    profile().OnOffSound();
    profile().OnOffMusic();
    // Stopping has to work while muted, or the loop would carry on once the sound is back.
    ManagerSounds::instance->StopLoopBar();
    EXPECT_THAT(phone.looping, IsEmpty());

    relaunch();
    EXPECT_EQ(store.values, (PreferenceMap{{"sounds", 0}, {"music", 0}}));
    playSound(MenuSounds::chat);
    ManagerSounds::instance->PlayRieles();
    ManagerSounds::instance->PlayLoopMarimba();
    ManagerSounds::instance->PlayBackgroundMusic();
    EXPECT_THAT(phone.looping, IsEmpty());
    profile().OnOffSound();
    profile().OnOffMusic();
    // Nothing requested while muted appears here; the two entries come from switching sound and
    // music on again.
    EXPECT_THAT(recorded.sounds, ElementsAre("buttonOk", "lobby"));
}

TEST_F(ServicesTest, AnalyticsEventsCarryTheProfileOfTheMoment) {
    // These values are set before any event is sent and turn up in the events below, such as the 3
    // in "Chest3" and the true in "ShowAdLinestrue".
    profile().currentSlot = Slots::ThePirateSlot;
    profile().SetCantidadDeCofresCobrados(3);
    profile().SetVIPPasaporte(true);
    profile().NewCharacter(card("Kit"));
    const auto& analytics = UserData::analytics;
    analytics.SlotPlaying();
    analytics.CharacterUsing();
    analytics.ChestPlaying();
    analytics.BuyGoldCharacter();
    analytics.ShowAdLineas();
    analytics.SlotGolasCobrado(2, 0);
    analytics.DailyGolasCobrado("3");
    // Raising the level sends its event from within the profile, without a call to analytics here.
    profile().LevelUpSlot(Slots::EgiptianSlot);

    std::vector<std::string> sent;
    // An event without a parameter ends in two bars, as "Chest3||" does.
    for (const auto& event : recorded.analytics) sent.push_back(event.name + "|" + event.parameter + "|" + event.value);
    EXPECT_THAT(sent, ElementsAre("SlotPlaying|Slot|ThePirateSlot", "CharacterPlaying|Character|Kit", "Chest3||",
                                  "BuyGoldCharacter|InChest|C3", "ShowAdLinestrue||", "SlotGoal2page0||",
                                  "DailyGolasCobrado|Goal|G 3", "LevelUp|EgiptianSlot|Level2"));
}

}  // namespace
}  // namespace vellorin
