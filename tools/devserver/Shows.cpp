/*
 * Supplies the invented shows, one fixed table for each genre, and showsOf() picks the table. The
 * tables are constants that live as long as the program, so the spans handed out never dangle and
 * nothing is copied. Some titles contain "%1", which is handed out unfilled, so whoever shows a
 * title has to put a number there.
 */
#include "devserver/Shows.h"

namespace orvelin::devserver {
namespace {

// Serves Genre::General and also any genre without a case in showsOf(), so it must not become
// empty. A show is added by adding a row, since the span takes its length from the array. In all
// the tables the leading number is a multiple of 5, from 10 for "Sing Along Street" to 125 for
// "Beyond the Ninth Orbit".
constexpr Show kGeneral[] = {
    {30, "The News", "The day's events at home and abroad, with sport and the weather."},
    {55, "Open House",
     "Guests from the stage, the laboratory and the street take turns on the studio sofa."},
    {45, "Five Good Guesses",
     "Two families race the clock in the quiz where a near miss still scores."},
    {50, "The Ferryman's Daughters (%1)",
     "A letter from the mainland reopens a quarrel that the sisters thought was buried."},
    {25, "Mend and Make Do", "Craftspeople bring a broken heirloom back to life."},
    {60, "A Year in the Dunes",
     "The people of a fishing village, followed from the first thaw to the winter storms."},
    {35, "Plain Dealing", "The consumer magazine tests what the small print really promises."},
    {100, "The Long Way to Tilsby",
     "Comedy. A retired bus driver takes his old route one last time, passengers and all."},
    {40, "Neighbours Upstairs (%1)",
     "A leaking ceiling brings the whole staircase to a meeting that nobody wanted."},
    {20, "Around the Regions", "Reports from our correspondents in the towns and the countryside."},
};

// No title here has a "%1". QString::arg() returns such a text unchanged but logs a warning, so
// code that fills in numbers does well to look for the placeholder first.
constexpr Show kNews[] = {
    {30, "World Bulletin", "The main stories of the hour from our newsroom and correspondents."},
    {25, "Markets in Brief", "Shares, currencies and commodities, and what moved them."},
    {45, "Across the Table", "One guest, one subject and the time to answer properly."},
    {15, "Weather Watch",
     "The forecast for the coming days, with a look at the seas and the roads."},
    {55, "The Long Report", "An investigation into who profits when a harbour changes hands."},
    {30, "Europe This Week", "Decisions in the capitals and what they mean at the kitchen table."},
    {20, "Sport Round-Up", "Results, tables and the moments that people are talking about."},
    {35, "Next Generation",
     "Inventors show the ideas that could leave the workshop within ten years."},
};

// Films stand alone and carry no number. Their descriptions open with the kind of film, such as
// "Drama." or "Thriller."; the one row without it, "Behind the Camera", is a programme about
// films.
constexpr Show kFilms[] = {
    {115, "The Cartographer's Winter",
     "Drama. Snowed in at a border post, a surveyor finds that his maps have been lying."},
    {95, "Three Keys to Marlow Street",
     "Thriller. Three strangers inherit the same flat, and only one of them is surprised."},
    {105, "Salt and Lanterns", "Romance. A lighthouse is sold with its keeper still inside."},
    {125, "Beyond the Ninth Orbit",
     "Science fiction. A supply ship receives its own distress call, sent twelve days from now."},
    {90, "Uncle Osip's Piano",
     "Comedy. Two cousins must get an inheritance down six floors and across the country."},
    {110, "The Amber Smugglers",
     "Adventure. In 1912 a schoolteacher is mistaken for the courier of a priceless cargo."},
    {20, "Behind the Camera", "Directors and designers take one scene apart."},
    {100, "No Trains on Sunday",
     "Mystery. A missed connection strands a magistrate in a town with too many alibis."},
};

// Every title here takes a number, so "Chambers (%1)" with 3 becomes "Chambers (3)". The
// descriptions have no placeholder and stay the same whatever the number is.
constexpr Show kSeries[] = {
    {55, "Inspector Varnas (%1)",
     "A body in the boatyard leads the inspector back to a case from his first year."},
    {50, "St Brannock's Ward (%1)",
     "A power cut tests the night shift, and a new registrar takes a risk."},
    {45, "The Glassworks (%1)",
     "As the orders dry up, the family must choose between the furnace and the house."},
    {25, "Flatmates by Mistake (%1)", "The rota for the kitchen becomes a matter for the lawyers."},
    {60, "Crown of Reeds (%1)",
     "The young duchess learns the price of the peace that her brother signed."},
    {45, "Cold Signal (%1)",
     "The listening station picks up a voice that was declared dead ten years ago."},
    {30, "The Allotment (%1)", "Sabotage is suspected a week before the marrow show."},
    {50, "Chambers (%1)", "A junior barrister is handed a brief that nobody else will touch."},
};

// The only numbered title here has its "%1" outside brackets: with 4 it reads "Cycling: Tour of
// the Lakes, stage 4". Code that handles titles therefore has to replace the placeholder itself
// and cannot count on a bracketed ending.
constexpr Show kSport[] = {
    {115, "Basketball: Harbour City v Pinewood",
     "The leaders visit the only side to have beaten them this season."},
    {120, "Football: Coastal Cup", "Old rivals meet for a place in the semi-final."},
    {30, "The Final Whistle", "Goals, talking points and the managers' verdicts."},
    {90, "Cycling: Tour of the Lakes, stage %1",
     "The climbers have their chance on the road to the finish."},
    {60, "Athletics: Indoor Series",
     "Sprints, hurdles and the high jump from the northern meeting."},
    {100, "Tennis: Amber Open", "Quarter-final play from the centre court."},
    {25, "Training Ground", "A week with a rowing crew as they prepare for the trials."},
    {45, "Rally Diary", "On board through the forest stages, with the crews' own commentary."},
};

// Numbered and plain titles are mixed, four of each, so whether a show takes a number is decided
// by its title and not by its genre.
constexpr Show kKids[] = {
    {15, "Bramble and Button (%1)", "The two hedgehogs try to post a puddle to their grandmother."},
    {25, "Captain Teaspoon (%1)",
     "The smallest ship in the sink sets sail for the far side of the draining board."},
    {20, "Make It with Mila", "A kite, a periscope and a drum, all from the recycling box."},
    {30, "The Attic Detectives (%1)",
     "Who has been moving the garden gnomes? The trail leads to the school band."},
    {10, "Sing Along Street", "Songs and clapping games for the youngest viewers."},
    {75, "The Fox Who Counted Stars",
     "Animated film. When one star goes missing, a young fox sets out to bring it home."},
    {25, "Why Is It So?",
     "Where does the wind go when it stops? Children put their questions to the test."},
    {35, "Robot School (%1)",
     "Bolt is chosen for the class play, but cannot learn to forget his lines."},
};

// Three of the eight titles take a number; the others are complete as they stand.
constexpr Show kNature[] = {
    {55, "Kingdom of the Cranes",
     "A season on the great marsh, from the first dance to the flight south."},
    {50, "Under the Ice", "Divers explore the world that carries on beneath a frozen sea."},
    {30, "Small Wonders (%1)", "High-speed cameras follow the hunters of a summer meadow."},
    {60, "How Rivers Think", "What a river does when the dams come down."},
    {45, "Engines of the Earth (%1)",
     "Geologists read the history of a volcano in a single cliff."},
    {55, "The Last Old Forest",
     "Bison, lynx and six-hundred-year-old oaks share a wood that was never felled."},
    {25, "Night Sky Guide", "What to look for this month with nothing more than binoculars."},
    {50, "Builders of the Past (%1)",
     "Engineers try to raise a stone bridge with the tools of its time."},
};

// Seven rows, where most tables above have eight and the general one has ten. An index into a
// table must come from the size of its own span.
constexpr Show kMusic[] = {
    {60, "The Top Twenty", "This week's chart, counted down."},
    {45, "Unplugged at the Mill", "A band, a small room and no second takes."},
    {90, "Symphony Hall", "The city orchestra plays a programme of northern composers."},
    {30, "New This Week", "First plays of the latest videos."},
    {55, "Jazz Cellar", "A trio and their guests, recorded at the autumn festival."},
    {40, "The Story of a Song",
     "Writers and players recall how a throwaway tune became an anthem."},
    {60, "Your Requests", "The videos that viewers asked for, with their dedications."},
};

// The dots in "Two Days In ..." belong to the title and are no placeholder; only the titles with
// "%1" take a number.
constexpr Show kLiving[] = {
    {30, "One Pot, One Hour", "Beetroot soup three ways, and a rye loaf that needs no kneading."},
    {45, "Slow Trains (%1)", "Along the coast on a line with forty stops and no hurry."},
    {50, "A House in the Pines",
     "A couple turn a forester's hut into a home before the first snow."},
    {25, "The Small Garden", "What to sow, prune and leave well alone this week."},
    {55, "Market Day", "A chef cooks for a town with only what its stalls can offer."},
    {30, "Two Days In ...", "A weekend guide to a city that most travellers only pass through."},
    {40, "The Village Bakery (%1)", "Five home bakers face a tree cake and a very hot spit."},
};

// Chosen by language and not by subject, so news, travel, a quiz and a drama stand side by side.
// The texts are UTF-8 and have to be decoded as such: "Žinios" has six letters but seven bytes,
// and reading it as Latin-1 would garble the first letter.
constexpr Show kLithuanian[] = {
    {30, "Žinios", "Svarbiausi dienos įvykiai Lietuvoje ir pasaulyje, sportas ir orai."},
    {55, "Kelias į pajūrį", "Kelionių laida apie mažus miestelius ir jų žmones."},
    {45, "Malūno gatvė (%1)", "Į miestelį grįžusi Rūta sužino, kad senelių sodyba jau parduota."},
    {25, "Močiutės skrynia", "Senieji receptai ir amatai, kuriuos verta prisiminti."},
    {60, "Protų dvikova", "Žinių žaidimas, kuriame susitinka dviejų miestų komandos."},
    {95, "Vėtrungių vasara", "Drama. Žvejo šeima paskutinę vasarą leidžia prie marių."},
    {40, "Girių takais", "Gamtininkai seka lūšies pėdsakais per žiemos mišką."},
};

// The shortest table, with six rows. Cyrillic letters take two bytes each in UTF-8, so a length in
// bytes is nearly twice the number of letters, and cutting a text at a byte count can split a
// letter.
constexpr Show kRussian[] = {
    {30, "Новости дня", "Главные события в стране и мире, спорт и погода."},
    {50, "Дом у переправы (%1)", "Старое письмо заставляет Веру вернуться в родной посёлок."},
    {45, "Кухня без спешки", "Пироги, соленья и семейные рецепты наших зрителей."},
    {100, "Последний паром в октябре",
     "Комедия. Пятеро попутчиков застревают на острове до понедельника."},
    {55, "Северные реки", "Документальный фильм о тех, кто живёт на воде."},
    {40, "Три подсказки", "Семейная викторина, в которой важна каждая секунда."},
};

} // namespace

// Returns a view of a whole table, in the order written above. No table is empty, so a caller may
// take the first show or a remainder by size() without a check.
std::span<const Show> showsOf(Genre genre)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a Genre is added.
    switch (genre) {
    // Leaves the switch for the return at the end, which General shares with values that have no
    // case.
    case Genre::General:
        break;
    case Genre::News:
        return kNews;
    case Genre::Films:
        return kFilms;
    case Genre::Series:
        return kSeries;
    case Genre::Sport:
        return kSport;
    case Genre::Kids:
        return kKids;
    case Genre::Nature:
        return kNature;
    case Genre::Music:
        return kMusic;
    case Genre::Living:
        return kLiving;
    case Genre::Lithuanian:
        return kLithuanian;
    case Genre::Russian:
        return kRussian;
    }
    // Stands outside the switch so that every path returns a table, even for a number cast to
    // Genre that matches no enumerator.
    return kGeneral;
}

} // namespace orvelin::devserver
