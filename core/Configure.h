/*
 * Gathers what other code looks up by name: tunable numbers and flags, the keys of stored values,
 * and the paths of loadable resources. Tuning and lives state belong to the object reached through
 * instance and can change at run time, whereas keys and paths are static and can be used before
 * any Configure has woken. Tuning starts from the initialisers here and is then overwritten from
 * the settings text, which Awake loads once the instance is claimed. The lives fields also travel
 * to the settings store and back, through SaveLifeInfo and OnApplicationPause.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/DateTimeText.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
// A declaration is enough here, since the header names GameObject just as a reference parameter of
// stopLifeCountdown.
class GameObject;
}

// The one settings object: tuning values, storage keys and the resource catalogue.
// The first Configure to wake becomes `instance` and outlives scene loads; a later
// copy destroys itself. The tuning values are authored data, read when the instance
// wakes from the settings file (SettingsFile()); the values below are what a field
// keeps when that file is missing or cannot be read.
class Configure : public eng::Behaviour {
public:
    // Empty until a Configure has claimed it, so code that may run earlier has to test it, as
    // UITop::Start does before reading the pre-level boosters.
    static inline eng::Handle<Configure> instance;

    // --- tuning (authored)
    float swapTime = 0.18f;       // one swap animation; also a gingerbread step and the oven swap
    // SetValue and GetValue address a tuning field by its name as text, so renaming one also means
    // changing the strings that refer to it.
    float destroyTime = 0.2f;     // shrink of a destroyed piece
    // Counted per step, so the total grows with the distance: five steps in a row take 0.4.
    float dropTime = 0.08f;       // one fall step
    float changingTime = 0.3f;    // growth before a big explosion
    float hintDelay = 5.0f;       // stillness before a hint shows
    int scoreItem = 60;           // per destroyed piece and cascade step
    // A value of its own, not derived from scoreItem: it is double at the defaults, but raising
    // scoreItem to 80 leaves this at 120.
    int finishedScoreItem = 120;  // the same during the play-out after a win
    // Separate amounts per star result, not increments: a three-star win is listed as 30, not as
    // 10 + 20 + 30.
    int bonus1Star = 10, bonus2Star = 20, bonus3Star = 30;  // coins for a win
    int package1Amount = 3, package2Amount = 10;            // boosters per purchase package
    int beginFiveMovesLevel = 6, beginRainbowLevel = 10, beginBombBreakerLevel = 14;
    // The endings 1 and 2 are those of package1Amount and package2Amount. Read together, 60 for 3
    // is 20 apiece and 160 for 10 is 16 apiece, so changing an amount shifts the unit price even
    // when the cost stays put.
    int beginFiveMovesCost1 = 60, beginFiveMovesCost2 = 160;
    int beginRainbowCost1 = 90, beginRainbowCost2 = 240;
    int beginBombBreakerCost1 = 70, beginBombBreakerCost2 = 190;
    int keepPlayingCost = 90;
    int skipLevelCost = 300;
    int singleBreakerCost1 = 40, singleBreakerCost2 = 110;
    int rowBreakerCost1 = 50, rowBreakerCost2 = 130;
    int columnBreakerCost1 = 50, columnBreakerCost2 = 130;
    int rainbowBreakerCost1 = 80, rainbowBreakerCost2 = 210;
    int ovenBreakerCost1 = 60, ovenBreakerCost2 = 160;
    // Added to the level's moves by UITop::Start when beginFiveMoves is set: a level of 20 moves
    // then opens with 25. UITop::Set5Moves uses its own literal 5 and does not follow this field.
    int plusMoves = 5;
    bool showHint = true;
    int product1Coin = 100, product2Coin = 300, product3Coin = 700, product4Coin = 1600, product5Coin = 4000;
    int autoPopup = 0;            // level whose popup the map opens by itself
    // UITop::Start reads beginFiveMoves once, so it must be set before the panel starts; setting
    // it later adds no moves to the level under way.
    bool beginFiveMoves = false, beginRainbow = false, beginBombBreaker = false;  // chosen pre-level boosters
    bool touchIsSwallowed = false;  // the tutorial holds the touches
    int maxLevel = 100;
    bool checkSwap = true;        // false: every swap stands
    int encouragingPopup = 3;     // cascade count that earns an encouraging popup
    // Saved under stringLife. On resuming, a store without that entry yields maxLife, not this
    // initial 5, so the two differ once maxLife is tuned.
    int life = 5;
    // Stored as a float under stringTimer and read back with 0 as the fallback.
    float timer = 0;              // seconds until the next life
    // Saving writes the current time straight to the store and leaves this field alone; the field
    // receives the stored text when the application resumes. MinValue is both the initial value
    // and the fallback for a missing entry, so the two cases look the same to a reader.
    std::string exitDateTime = DateTimeText::MinValue();  // last save of the lives state
    // Doubles as the fallback for a missing stored life count, so a store with no entry gives a
    // full set of lives.
    int maxLife = 5;
    // The defaults amount to 0 * 3600 + 20 * 60 + 0 = 1200 seconds, seconds being the unit of
    // timer.
    int lifeRecoveryHour = 0, lifeRecoveryMinute = 20, lifeRecoverySecond = 0;

    // --- storage keys (class-wide constants)
    static constexpr int maxCookies = 6;
    // For the names below, the quoted text is what identifies the stored data, not the C++ name.
    // Changing the text cuts the program off from values already saved under the old one, while
    // renaming the constant does no such harm.
    static inline const std::string game_data = "cookie.dat";
    static inline const std::string opened_level = "opened_level";
    static inline const std::string level_statistics = "level_statistics";
    static inline const std::string level_star = "level_star";
    static inline const std::string level_score = "level_score";
    static inline const std::string level_number = "level_number";
    static inline const std::string player_coin = "player_coin";
    static inline const std::string single_breaker = "single_breaker";
    static inline const std::string row_breaker = "row_breaker";
    static inline const std::string column_breaker = "column_breaker";
    static inline const std::string rainbow_breaker = "rainbow_breaker";
    static inline const std::string oven_breaker = "oven_breaker";
    static inline const std::string begin_five_moves = "begin_five_moves";
    static inline const std::string begin_rainbow = "begin_rainbow";
    static inline const std::string begin_bomb_breaker = "begin_bomb_breaker";
    // The text differs from the constant's name here, so code that needs this entry should go
    // through the constant. SaveLifeInfo writes it together with the life count and timer before a
    // single flush, which keeps the three from the same moment.
    static inline const std::string exit_date_time = "string_exit_date_time";
    // Despite the word in its name, the entry holds an integer: it is written with SetInt and read
    // with GetInt, and both sides have to agree.
    static inline const std::string stringLife = "string_life";
    // Holds a float, through SetFloat and GetFloat.
    static inline const std::string stringTimer = "string_timer";

    // --- resource catalogue: every getter returns a fixed path
    // --- board cells
    static std::string NodeTemplate() { return "Prefabs/PlayScene/Node"; }
    // The getters return a new string on each call, so a caller may extend or keep the result
    // without affecting others.
    static std::string LightTileTemplate() { return "Prefabs/PlayScene/TileLayer/LightTile"; }
    static std::string DarkTileTemplate() { return "Prefabs/PlayScene/TileLayer/DarkTile"; }
    static std::string NoneTileTemplate() { return "Prefabs/PlayScene/TileLayer/NoneTile"; }

    // --- border folders: the caller appends a border name
    static std::string TileBorderTop() { return "Prefabs/PlayScene/TileLayer/Top/"; }
    // The closing slash belongs to the value, so a border name is joined on directly; adding
    // another separator would double it.
    static std::string TileBorderBottom() { return "Prefabs/PlayScene/TileLayer/Bottom/"; }
    static std::string TileBorderLeft() { return "Prefabs/PlayScene/TileLayer/Left/"; }
    static std::string TileBorderRight() { return "Prefabs/PlayScene/TileLayer/Right/"; }
    // A complete path again, unlike the four folders above it; nothing is to be appended.
    static std::string Mask() { return "Prefabs/PlayScene/Mask"; }

    // --- cookies and their breakers (number = colour)
    static std::string Cookie1() { return "Prefabs/Cookies/blue"; }
    // The numbers follow the Colors order, and the last part of the path equals Colors::Name:
    // colour 2 is "green" in both. A colour added or moved there has to be matched here.
    static std::string Cookie2() { return "Prefabs/Cookies/green"; }
    static std::string Cookie3() { return "Prefabs/Cookies/orange"; }
    static std::string Cookie4() { return "Prefabs/Cookies/purple"; }
    static std::string Cookie5() { return "Prefabs/Cookies/red"; }
    static std::string Cookie6() { return "Prefabs/Cookies/yellow"; }
    // The breaker groups run column, row, bomb and X, the order of the cell codes "|", "-", "*"
    // and "x". Each path is the plain cookie's path with a suffix, so colour 1 goes from "blue" to
    // "blue_column_breaker".
    static std::string Cookie1ColumnBreaker() { return "Prefabs/Cookies/blue_column_breaker"; }
    static std::string Cookie2ColumnBreaker() { return "Prefabs/Cookies/green_column_breaker"; }
    static std::string Cookie3ColumnBreaker() { return "Prefabs/Cookies/orange_column_breaker"; }
    static std::string Cookie4ColumnBreaker() { return "Prefabs/Cookies/purple_column_breaker"; }
    static std::string Cookie5ColumnBreaker() { return "Prefabs/Cookies/red_column_breaker"; }
    static std::string Cookie6ColumnBreaker() { return "Prefabs/Cookies/yellow_column_breaker"; }
    // The same six colours again; number and colour word have to agree within each line, as
    // nothing in these getters checks them against each other.
    static std::string Cookie1RowBreaker() { return "Prefabs/Cookies/blue_row_breaker"; }
    static std::string Cookie2RowBreaker() { return "Prefabs/Cookies/green_row_breaker"; }
    static std::string Cookie3RowBreaker() { return "Prefabs/Cookies/orange_row_breaker"; }
    static std::string Cookie4RowBreaker() { return "Prefabs/Cookies/purple_row_breaker"; }
    static std::string Cookie5RowBreaker() { return "Prefabs/Cookies/red_row_breaker"; }
    static std::string Cookie6RowBreaker() { return "Prefabs/Cookies/yellow_row_breaker"; }
    static std::string Cookie1BombBreaker() { return "Prefabs/Cookies/blue_bomb_breaker"; }
    static std::string Cookie2BombBreaker() { return "Prefabs/Cookies/green_bomb_breaker"; }
    static std::string Cookie3BombBreaker() { return "Prefabs/Cookies/orange_bomb_breaker"; }
    static std::string Cookie4BombBreaker() { return "Prefabs/Cookies/purple_bomb_breaker"; }
    static std::string Cookie5BombBreaker() { return "Prefabs/Cookies/red_bomb_breaker"; }
    static std::string Cookie6BombBreaker() { return "Prefabs/Cookies/yellow_bomb_breaker"; }
    // In the cell codes this variant is handled apart from the other three, by the letter 'x'
    // instead of an entry in kVariants.
    static std::string Cookie1XBreaker() { return "Prefabs/Cookies/blue_x_breaker"; }
    static std::string Cookie2XBreaker() { return "Prefabs/Cookies/green_x_breaker"; }
    static std::string Cookie3XBreaker() { return "Prefabs/Cookies/orange_x_breaker"; }
    static std::string Cookie4XBreaker() { return "Prefabs/Cookies/purple_x_breaker"; }
    static std::string Cookie5XBreaker() { return "Prefabs/Cookies/red_x_breaker"; }
    static std::string Cookie6XBreaker() { return "Prefabs/Cookies/yellow_x_breaker"; }
    // Carries no colour number, just as its cell code "@@" has no colour letter.
    static std::string CookieRainbow() { return "Prefabs/Cookies/rainbow"; }

    // --- obstacles and collectibles
    static std::string Marshmallow() { return "Prefabs/Items/marshmallow"; }
    // The number is still a colour but the path spells it as a digit, unlike the cookies: red is
    // "gingerbread_5", not "gingerbread_red".
    static std::string Gingerbread1() { return "Prefabs/Items/gingerbread_1"; }
    static std::string Gingerbread2() { return "Prefabs/Items/gingerbread_2"; }
    static std::string Gingerbread3() { return "Prefabs/Items/gingerbread_3"; }
    static std::string Gingerbread4() { return "Prefabs/Items/gingerbread_4"; }
    static std::string Gingerbread5() { return "Prefabs/Items/gingerbread_5"; }
    static std::string Gingerbread6() { return "Prefabs/Items/gingerbread_6"; }
    // The variant without a colour number; it stands beside the six and is not a seventh colour.
    static std::string GingerbreadGeneric() { return "Prefabs/Items/gingerbread_generic"; }
    // Here the number counts layers, not colours. It matches the cell codes C1 to C6, which
    // ParsePiece turns into offsets 0 to 5 from the one-layer type, so "C3" and "chocolate_3" both
    // mean three layers.
    static std::string Chocolate1() { return "Prefabs/Items/chocolate_1"; }
    static std::string Chocolate2() { return "Prefabs/Items/chocolate_2"; }
    static std::string Chocolate3() { return "Prefabs/Items/chocolate_3"; }
    static std::string Chocolate4() { return "Prefabs/Items/chocolate_4"; }
    static std::string Chocolate5() { return "Prefabs/Items/chocolate_5"; }
    static std::string Chocolate6() { return "Prefabs/Items/chocolate_6"; }
    // Back to colours: 1 is blue and 6 is yellow, as for gingerbread.
    static std::string RockCandy1() { return "Prefabs/Items/rock_candy_1"; }
    static std::string RockCandy2() { return "Prefabs/Items/rock_candy_2"; }
    static std::string RockCandy3() { return "Prefabs/Items/rock_candy_3"; }
    static std::string RockCandy4() { return "Prefabs/Items/rock_candy_4"; }
    static std::string RockCandy5() { return "Prefabs/Items/rock_candy_5"; }
    static std::string RockCandy6() { return "Prefabs/Items/rock_candy_6"; }
    // As with gingerbread, the form without a colour.
    static std::string RockCandyGeneric() { return "Prefabs/Items/rock_candy_generic"; }
    // The numbers are plain identities, neither colours nor layers, and run to 20 like the codes
    // K1 to K20.
    static std::string Collectible1() { return "Prefabs/Items/collectible_1"; }
    static std::string Collectible2() { return "Prefabs/Items/collectible_2"; }
    static std::string Collectible3() { return "Prefabs/Items/collectible_3"; }
    static std::string Collectible4() { return "Prefabs/Items/collectible_4"; }
    static std::string Collectible5() { return "Prefabs/Items/collectible_5"; }
    static std::string Collectible6() { return "Prefabs/Items/collectible_6"; }
    static std::string Collectible7() { return "Prefabs/Items/collectible_7"; }
    static std::string Collectible8() { return "Prefabs/Items/collectible_8"; }
    static std::string Collectible9() { return "Prefabs/Items/collectible_9"; }
    static std::string Collectible10() { return "Prefabs/Items/collectible_10"; }
    static std::string Collectible11() { return "Prefabs/Items/collectible_11"; }
    static std::string Collectible12() { return "Prefabs/Items/collectible_12"; }
    static std::string Collectible13() { return "Prefabs/Items/collectible_13"; }
    static std::string Collectible14() { return "Prefabs/Items/collectible_14"; }
    static std::string Collectible15() { return "Prefabs/Items/collectible_15"; }
    static std::string Collectible16() { return "Prefabs/Items/collectible_16"; }
    static std::string Collectible17() { return "Prefabs/Items/collectible_17"; }
    static std::string Collectible18() { return "Prefabs/Items/collectible_18"; }
    static std::string Collectible19() { return "Prefabs/Items/collectible_19"; }
    // The last number ParsePiece accepts. A further collectible would need its upper bound of 20
    // raised as well as a getter here, or its code would not be read from a board.
    static std::string Collectible20() { return "Prefabs/Items/collectible_20"; }
    // Has no piece code of its own in CellCodes, so board text cannot place it as an item.
    static std::string CollectibleBox() { return "Prefabs/Items/collectible_box"; }

    // --- colourless pictures for target icons and flying pieces
    static std::string ColumnRowBreaker() { return "Prefabs/Items/column_row_breaker"; }
    // Bomb and X breakers each have a colourless picture, whereas column and row breakers share
    // the one above.
    static std::string GenericBombBreaker() { return "Prefabs/Items/generic_bomb_breaker"; }
    static std::string GenericXBreaker() { return "Prefabs/Items/generic_x_breaker"; }

    // --- waffles and cages
    static std::string Waffle1() { return "Prefabs/Items/waffle_1"; }
    // The number is the digit of the waffle modifier, so "~2" on a cell corresponds to "waffle_2".
    // Parse accepts 1 to 3, the same range as these getters.
    static std::string Waffle2() { return "Prefabs/Items/waffle_2"; }
    static std::string Waffle3() { return "Prefabs/Items/waffle_3"; }
    // A single cage exists, which is why its modifier "^" carries no digit.
    static std::string Cage1() { return "Prefabs/Items/cage_1"; }

    // --- effects
    static std::string BlueCookieExplosion() { return "Effects/Cookie Explosion (Blue)"; }
    // Here the getter's name holds the colour word, and the path has it capitalised in brackets,
    // the spelling of Colors::EffectName.
    static std::string GreenCookieExplosion() { return "Effects/Cookie Explosion (Green)"; }
    static std::string OrangeCookieExplosion() { return "Effects/Cookie Explosion (Orange)"; }
    static std::string PurpleCookieExplosion() { return "Effects/Cookie Explosion (Purple)"; }
    static std::string RedCookieExplosion() { return "Effects/Cookie Explosion (Red)"; }
    static std::string YellowCookieExplosion() { return "Effects/Cookie Explosion (Yellow)"; }
    // From here the getter goes by colour number while the path keeps the word: 1 is Blue and 6 is
    // Yellow.
    static std::string BreakerExplosion1() { return "Effects/Explosion (Blue)"; }
    static std::string BreakerExplosion2() { return "Effects/Explosion (Green)"; }
    static std::string BreakerExplosion3() { return "Effects/Explosion (Orange)"; }
    static std::string BreakerExplosion4() { return "Effects/Explosion (Purple)"; }
    static std::string BreakerExplosion5() { return "Effects/Explosion (Red)"; }
    static std::string BreakerExplosion6() { return "Effects/Explosion (Yellow)"; }
    // Numbered by colour like the explosions above, with the same bracketed words.
    static std::string ColRowBreaker1() { return "Effects/Striped (Blue)"; }
    static std::string ColRowBreaker2() { return "Effects/Striped (Green)"; }
    static std::string ColRowBreaker3() { return "Effects/Striped (Orange)"; }
    static std::string ColRowBreaker4() { return "Effects/Striped (Purple)"; }
    static std::string ColRowBreaker5() { return "Effects/Striped (Red)"; }
    static std::string ColRowBreaker6() { return "Effects/Striped (Yellow)"; }
    static std::string RainbowExplosion() { return "Effects/Rainbow"; }
    // UITop::RingMoves plays this at the moves label, when a move is taken with the effect flag
    // set and when the count is set to five.
    static std::string RingExplosion() { return "Effects/Moves Ring"; }
    static std::string MarshmallowExplosion() { return "Effects/Marshmallow Explosion"; }
    static std::string ChocolateExplosion() { return "Effects/Chocolate Explosion"; }
    static std::string BoosterActive() { return "Effects/Booster Active"; }
    static std::string StarExplode() { return "Effects/StarExplode"; }
    // These paths end in the number itself and hold no colour word, so a mismatch with the colour
    // order would not show in the text.
    static std::string ColumnBreakerAnimation1() { return "StripeAnim/StripeAnim1"; }
    static std::string ColumnBreakerAnimation2() { return "StripeAnim/StripeAnim2"; }
    static std::string ColumnBreakerAnimation3() { return "StripeAnim/StripeAnim3"; }
    static std::string ColumnBreakerAnimation4() { return "StripeAnim/StripeAnim4"; }
    static std::string ColumnBreakerAnimation5() { return "StripeAnim/StripeAnim5"; }
    static std::string ColumnBreakerAnimation6() { return "StripeAnim/StripeAnim6"; }
    // Parallel to the six before it: the same number with "Big" in front of the file name.
    static std::string BigColumnBreakerAnimation1() { return "StripeAnim/BigStripeAnim1"; }
    static std::string BigColumnBreakerAnimation2() { return "StripeAnim/BigStripeAnim2"; }
    static std::string BigColumnBreakerAnimation3() { return "StripeAnim/BigStripeAnim3"; }
    static std::string BigColumnBreakerAnimation4() { return "StripeAnim/BigStripeAnim4"; }
    static std::string BigColumnBreakerAnimation5() { return "StripeAnim/BigStripeAnim5"; }
    static std::string BigColumnBreakerAnimation6() { return "StripeAnim/BigStripeAnim6"; }

    // --- interface pictures
    static std::string StarGold() { return "Prefabs/PlayScene/UI/StarGold"; }
    // Has the same path as StarGold but is a separate getter, so the star mark on the progress bar
    // can get another picture without touching other users of StarGold. UITop::Star2Gold takes its
    // sprite from this one.
    static std::string ProgressGoldStar() { return "Prefabs/PlayScene/UI/StarGold"; }
    static std::string LoadingImage() { return "Prefabs/MapScene/Loading Image"; }

    // --- tutorial steps
    static std::string Level1Step1() { return "Prefabs/PlayScene/Help/Level1Step1"; }
    // The name gives the level and then the step, counted from 1. Levels without steps are simply
    // absent, such as 8, 11 and 14, so a path cannot be built for an arbitrary level number and be
    // expected to exist.
    static std::string Level1Step2() { return "Prefabs/PlayScene/Help/Level1Step2"; }
    static std::string Level1Step3() { return "Prefabs/PlayScene/Help/Level1Step3"; }
    static std::string Level2Step1() { return "Prefabs/PlayScene/Help/Level2Step1"; }
    static std::string Level2Step2() { return "Prefabs/PlayScene/Help/Level2Step2"; }
    static std::string Level2Step3() { return "Prefabs/PlayScene/Help/Level2Step3"; }
    static std::string Level3Step1() { return "Prefabs/PlayScene/Help/Level3Step1"; }
    static std::string Level3Step2() { return "Prefabs/PlayScene/Help/Level3Step2"; }
    static std::string Level3Step3() { return "Prefabs/PlayScene/Help/Level3Step3"; }
    static std::string Level3Step4() { return "Prefabs/PlayScene/Help/Level3Step4"; }
    // Level 3 has the longest run, five steps; the step count differs by level and has to be known
    // by the caller.
    static std::string Level3Step5() { return "Prefabs/PlayScene/Help/Level3Step5"; }
    static std::string Level4Step1() { return "Prefabs/PlayScene/Help/Level4Step1"; }
    static std::string Level4Step2() { return "Prefabs/PlayScene/Help/Level4Step2"; }
    static std::string Level4Step3() { return "Prefabs/PlayScene/Help/Level4Step3"; }
    static std::string Level5Step1() { return "Prefabs/PlayScene/Help/Level5Step1"; }
    static std::string Level5Step2() { return "Prefabs/PlayScene/Help/Level5Step2"; }
    static std::string Level6Step1() { return "Prefabs/PlayScene/Help/Level6Step1"; }
    static std::string Level7Step1() { return "Prefabs/PlayScene/Help/Level7Step1"; }
    static std::string Level7Step2() { return "Prefabs/PlayScene/Help/Level7Step2"; }
    static std::string Level9Step1() { return "Prefabs/PlayScene/Help/Level9Step1"; }
    // "Begin" stands between level and step for levels 10, 20 and 23. These levels have no plain
    // form, so "Level10Step1" would name nothing in this list.
    static std::string Level10BeginStep1() { return "Prefabs/PlayScene/Help/Level10BeginStep1"; }
    static std::string Level12Step1() { return "Prefabs/PlayScene/Help/Level12Step1"; }
    static std::string Level12Step2() { return "Prefabs/PlayScene/Help/Level12Step2"; }
    static std::string Level13Step1() { return "Prefabs/PlayScene/Help/Level13Step1"; }
    static std::string Level13Step2() { return "Prefabs/PlayScene/Help/Level13Step2"; }
    static std::string Level15Step1() { return "Prefabs/PlayScene/Help/Level15Step1"; }
    static std::string Level15Step2() { return "Prefabs/PlayScene/Help/Level15Step2"; }
    static std::string Level16Step1() { return "Prefabs/PlayScene/Help/Level16Step1"; }
    static std::string Level18Step1() { return "Prefabs/PlayScene/Help/Level18Step1"; }
    static std::string Level18Step2() { return "Prefabs/PlayScene/Help/Level18Step2"; }
    static std::string Level20BeginStep1() { return "Prefabs/PlayScene/Help/Level20BeginStep1"; }
    static std::string Level23BeginStep1() { return "Prefabs/PlayScene/Help/Level23BeginStep1"; }
    static std::string Level25Step1() { return "Prefabs/PlayScene/Help/Level25Step1"; }
    // Beyond level 25 the list jumps to 31, 61 and 76, with one step each.
    static std::string Level25Step2() { return "Prefabs/PlayScene/Help/Level25Step2"; }
    static std::string Level31Step1() { return "Prefabs/PlayScene/Help/Level31Step1"; }
    static std::string Level61Step1() { return "Prefabs/PlayScene/Help/Level61Step1"; }
    static std::string Level76Step1() { return "Prefabs/PlayScene/Help/Level76Step1"; }

    // --- cakes: "Cakes/" + name, e.g. Cake("cake_1_4")
    static std::string Cake(const std::string& name) { return "Cakes/" + name; }

    // Every fixed path above (not the border folders, not the cakes), in getter order.
    static std::vector<std::string> Catalogue();

    // --- lives state
    // Stores timer, life and the current local date-time in the settings store, then flushes it.
    void SaveLifeInfo();

    // --- tuning as data
    // The resource path of the authored tuning values.
    static std::string SettingsFile() { return "Settings/Configure"; }
    // Reads tuning values from JSON text; `source` names it in messages. Every bad
    // key is reported (eng::Log::Error) and keeps its current value. False when
    // anything was wrong.
    bool LoadSettingsText(const std::string& text, const std::string& source);
    // Sets one tuning field by name from its text form ("checkSwap", "false").
    bool SetValue(const std::string& name, const std::string& value, std::string& error);
    // The text form of one tuning field; empty when there is no such field.
    std::string GetValue(const std::string& name) const;
    // The names of the tuning fields, in declaration order.
    static std::vector<std::string> FieldNames();

    // Set by the lives display: stops the countdown of the "LifeBar" object's lives
    // display (its runTimer), so that it credits the time spent away on its next update.
    static inline std::function<void(eng::GameObject& lifeBar)> stopLifeCountdown;

    // --- behaviour
    void Awake() override;
    // Serves both directions: true saves the lives state, false reads it back and then calls
    // stopLifeCountdown, if set, with the life bar found in the scene.
    void OnApplicationPause(bool paused) override;
    // Saves the same state as a pause, so a quit that no pause came before still records the time
    // of leaving.
    void OnApplicationQuit() override;
};
