/*
 * Builds the character cards, and the picture names that go with them, from one fixed table.
 * addRoster walks the table and adds a child with a CharacterCard for each row, with the power-ups
 * that powerUpsOf derives from its quality and the pictures that characterPicture names. Rivals
 * come from the challenges instead: rivalCardName turns a rival's name into the spelling on its
 * card, and rivalPicture hands that to characterPicture, so a rival and its card share the same
 * picture files.
 */
#include "scenes/roster.h"

#include <cctype>

#include "progression/challenges/challenges.h"
#include "progression/characters/character_card.h"

namespace vellorin {

namespace {

using enum QualityCardCharacter;

// One row of the table. The name is a view of a string literal, so a row owns no text and can be
// constexpr. It also decides the picture files, so renaming a character means renaming its
// pictures.
struct Character {
    std::string_view name;
    QualityCardCharacter quality;
    Localized description;
};

// Cards are added in this order: six bronze, six silver, then six gold. A new row needs three
// pictures, for poses 0 to 2, under the name that characterPicture makes.
constexpr Character roster[] = {
    {"Wanda",
     bronze,
     {.es = "Dueña del Café de los Ganadores. Esta koala nunca duerme si hay un premio cerca.",
      .pt = "Dona do Café dos Vencedores. Esta coala nunca dorme se há um prêmio por perto.",
      .en = "Runs the Winners Cafe. This koala never naps when a prize is brewing."}},
    {"Gina",
     bronze,
     {.es = "Una jirafa contadora que ve venir los números altos antes que nadie.",
      .pt = "Uma girafa contadora que vê os números altos chegando antes de todos.",
      .en = "A giraffe accountant who sees the high numbers coming before anyone else."}},
    {"Calvin",
     bronze,
     {.es = "El oficial panda. Ningún comodín se le escapa durante su ronda.",
      .pt = "O policial panda. Nenhum curinga escapa durante a sua ronda.",
      .en = "The panda officer. No wild gets away while he is on the beat."}},
    {"Kit",
     bronze,
     {.es = "La zorrita más lista de la clase. Su materia favorita es ganar.",
      .pt = "A raposa mais esperta da turma. Sua matéria favorita é vencer.",
      .en = "The smartest fox in her class. Her favourite subject is winning."}},
    {"Dante Hugh",
     bronze,
     {.es = "Un mapache con suerte de sobra y un as guardado en cada manga.",
      .pt = "Um guaxinim com sorte de sobra e um ás guardado em cada manga.",
      .en = "A raccoon with luck to spare and an ace up each sleeve."}},
    {"Bryanna",
     bronze,
     {.es = "Una lechuza ejecutiva que cierra sus mejores negocios de noche.",
      .pt = "Uma coruja executiva que fecha seus melhores negócios à noite.",
      .en = "An executive owl who closes her best deals after dark."}},
    {"Debora Mehora",
     silver,
     {.es = "La doctora hipopótamo receta fruta, ejercicio y un giro cada día.",
      .pt = "A doutora hipopótamo receita fruta, exercício e um giro por dia.",
      .en = "This hippo doctor prescribes fruit, exercise and a spin a day."}},
    {"Ralph",
     silver,
     {.es = "Un castor constructor que levanta sus rachas ladrillo a ladrillo.",
      .pt = "Um castor construtor que ergue suas vitórias tijolo por tijolo.",
      .en = "A beaver builder who puts up winning streaks brick by brick."}},
    {"Bambi",
     silver,
     {.es = "Erizo por fuera, ternura por dentro. En su jardín solo crecen tréboles.",
      .pt = "Ouriço por fora, ternura por dentro. No seu jardim só crescem trevos.",
      .en = "A hedgehog with a soft heart and a garden full of four-leaf clovers."}},
    {"Gary",
     silver,
     {.es = "Un gorila entrenador. Levanta cofres llenos solo para entrar en calor.",
      .pt = "Um gorila treinador. Levanta baús cheios só para aquecer.",
      .en = "A gorilla trainer who lifts full chests just to warm up."}},
    {"Percy",
     silver,
     {.es = "Le dijeron que los pingüinos no vuelan, así que se hizo piloto.",
      .pt = "Disseram que pinguins não voam, então ele virou piloto.",
      .en = "They told him penguins cannot fly, so he became a pilot."}},
    {"Leo",
     silver,
     {.es = "El rey de la parrilla. A este león le gustan los premios bien crujientes.",
      .pt = "O rei do churrasco. Este leão gosta dos prêmios bem crocantes.",
      .en = "King of the grill. This lion likes his prizes extra crunchy."}},
    {"Carlotta",
     gold,
     {.es = "Una cerdita chef cuyo ingrediente secreto es una pizca de suerte.",
      .pt = "Uma porquinha chef cujo ingrediente secreto é uma pitada de sorte.",
      .en = "A pig chef whose secret ingredient is a pinch of luck."}},
    {"Rebecca",
     gold,
     {.es = "Una cebra reportera, siempre la primera en llegar a un gran premio.",
      .pt = "Uma zebra repórter, sempre a primeira a chegar a um grande prêmio.",
      .en = "A zebra reporter, always first on the scene of a big win."}},
    {"Trevor",
     gold,
     {.es = "Un tigre político que promete un cofre en cada casa. ¡Y cumple!",
      .pt = "Um tigre político que promete um baú em cada casa. E cumpre!",
      .en = "A tiger politician who promises a chest in every home. And delivers!"}},
    {"Carrie",
     gold,
     {.es = "Una gata peluquera que le da un nuevo estilo hasta a la mala suerte.",
      .pt = "Uma gata cabeleireira que dá um novo visual até ao azar.",
      .en = "A cat hairdresser who can give even bad luck a makeover."}},
    {"Roger",
     gold,
     {.es = "Un perro guía de turismo que olfatea tesoros de Egipto a París.",
      .pt = "Um cão guia de turismo que fareja tesouros do Egito a Paris.",
      .en = "A tour guide dog who sniffs out treasure from Egypt to Paris."}},
    {"Lucanto",
     gold,
     {.es = "Un tucán fotógrafo que nunca se pierde el momento ganador.",
      .pt = "Um tucano fotógrafo que nunca perde o momento da vitória.",
      .en = "A toucan photographer who never misses the winning moment."}},
};

// Each quality keeps what the one below it has and adds one: bronze gives 1 power-up, silver 2 and
// gold 3. The tests use >=, so they depend on the enum listing the qualities in rising order, and
// a quality above gold would also get these three.
std::vector<PowerUps> powerUpsOf(QualityCardCharacter quality) {
    std::vector powerUps{PowerUps::PonerUnWild};
    if (quality >= silver) powerUps.push_back(PowerUps::IntercambiarSimbolos);
    if (quality >= gold) powerUps.push_back(PowerUps::MoverColumna);
    return powerUps;
}

}  // namespace

void addRoster(Object& container) {
    for (const auto& [name, quality, description] : roster) {
        auto& card = container.addChild(std::string(name)).add<CharacterCard>();
        card.m_nameCard = name;
        card.m_qualityCard = quality;
        card.m_description = description;
        card.m_myPowerUps = powerUpsOf(quality);
        // Listed from the lowest quality to the highest. The diamond picture is included although
        // no row of the table starts at that quality.
        card.m_CardQualityImages = {"cards/bronze", "cards/silver", "cards/gold", "cards/diamond"};
        // The index in this list is the pose, so the three must stay in the order 0, 1, 2. The
        // first, a standing pose, also becomes the main image.
        card.m_ImagesCharacter = {characterPicture(name, 0), characterPicture(name, 1), characterPicture(name, 2)};
        card.m_mainImage = card.m_ImagesCharacter.front();
    }
}

std::string characterPicture(std::string_view cardName, int pose) {
    std::string picture = "characters/";
    // A space becomes an underscore and the rest goes to lower case, so "Dante Hugh" in pose 2
    // gives characters/dante_hugh_2. The cast is there because tolower returns an int.
    for (const char letter : cardName) picture += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
    return picture + "_" + std::to_string(pose);
}

// Two rivals spell their names differently from their cards.
std::string_view rivalCardName(int rival) {
    // The result may be a view of the challenge's own name, so that name must outlive the use of
    // it.
    const std::string_view name = Challenges::rival(rival).name;
    // Without this, the picture would be sought as characters/dantehugh_0 and not as the card's
    // characters/dante_hugh_0. "Carrie Cat" is shortened below for the same reason, and other
    // names pass through unchanged.
    if (name == "DanteHugh") return "Dante Hugh";
    return name == "Carrie Cat" ? "Carrie" : name;
}

std::string rivalPicture(int rival, int pose) {
    return characterPicture(rivalCardName(rival), pose);
}

}  // namespace vellorin
