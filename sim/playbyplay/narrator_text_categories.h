#pragma once
// Every text category the play-by-play narrators ask the text file for, with the objects
// each narrator passes, slot by slot: one row for each narrator that asks for a category.
// The narrators take their ids from here and the text-file lint walks the table, so a
// category a narrator needs can never be missing from the file, nor the other way round.
// A person slot that a narrator may leave empty (a fielder at a position nobody holds, a
// category another narrator asks for with the game alone) is marked optional, and its
// texts name nobody through a person token.
#include "util/text_category_table.h"

constexpr int32_t PBP_TEXT_DELIVERY_SIGN = 12; // a moment before the delivery, the count under way
constexpr int32_t PBP_TEXT_RUNNER_TO_SECOND = 13; // a runner moves up to second
constexpr int32_t PBP_TEXT_RUNNER_TO_THIRD = 14; // a runner moves up to third
constexpr int32_t PBP_TEXT_RUNNER_SCORES = 15; // a runner comes home
constexpr int32_t PBP_TEXT_BALK = 17; // a balk is called on the pitcher
constexpr int32_t PBP_TEXT_RUNNERS_GOING = 18; // runners going with the pitch, nobody named
constexpr int32_t PBP_TEXT_RUNNER_GOING_FROM_FIRST = 19; // the runner on first breaks
constexpr int32_t PBP_TEXT_RUNNER_GOING_FROM_THIRD = 20; // the runner on third breaks
constexpr int32_t PBP_TEXT_RUNNER_GOING_FROM_SECOND = 21; // the runner on second breaks
constexpr int32_t PBP_TEXT_STEAL_CALLED_OFF = 140; // the runner holds up, the steal is off
constexpr int32_t PBP_TEXT_INTENTIONAL_WALK = 143; // the intentional walk
constexpr int32_t PBP_TEXT_CONTACT_SLOW = 144; // contact: a soft swing and a slow ball
constexpr int32_t PBP_TEXT_CONTACT_NORMAL = 145; // contact: an ordinary swing
constexpr int32_t PBP_TEXT_CONTACT_HARD = 146; // contact: a hard swing
constexpr int32_t PBP_TEXT_GROUNDER_THIRD_LINE = 147; // a ground ball down the third-base line
constexpr int32_t PBP_TEXT_GROUNDER_TOWARD_THIRD = 148; // a ground ball toward third
constexpr int32_t PBP_TEXT_GROUNDER_THIRD_SHORT = 149; // a ground ball between third and short
constexpr int32_t PBP_TEXT_GROUNDER_TOWARD_SHORT = 150; // a ground ball toward short
constexpr int32_t PBP_TEXT_GROUNDER_MIDDLE = 151; // a ground ball up the middle
constexpr int32_t PBP_TEXT_GROUNDER_TOWARD_SECOND = 152; // a ground ball toward second
constexpr int32_t PBP_TEXT_GROUNDER_SECOND_FIRST = 153; // a ground ball between first and second
constexpr int32_t PBP_TEXT_GROUNDER_TOWARD_FIRST = 154; // a ground ball toward first
constexpr int32_t PBP_TEXT_GROUNDER_FIRST_LINE = 155; // a ground ball down the first-base line
constexpr int32_t PBP_TEXT_GROUNDER_TO_PITCHER = 156; // a ground ball back to the mound
constexpr int32_t PBP_TEXT_GROUNDER_IN_FRONT = 157; // a ball in front of the plate
constexpr int32_t PBP_TEXT_CONTACT_HARD_SHORT = 158; // short contact text: hard
constexpr int32_t PBP_TEXT_CONTACT_NORMAL_SHORT = 159; // short contact text: ordinary
constexpr int32_t PBP_TEXT_CONTACT_SLOW_SHORT = 160; // short contact text: slow
constexpr int32_t PBP_TEXT_GREAT_DEFENSE = 162; // praise for the defence after an out
constexpr int32_t PBP_TEXT_QUICK_OUT_PITCHER = 163; // quick ground out: the pitcher to first
constexpr int32_t PBP_TEXT_QUICK_OUT_CATCHER = 164; // quick ground out: the catcher to first
constexpr int32_t PBP_TEXT_QUICK_OUT_FIRST_UNASSISTED = 165; // quick ground out: the first baseman alone
constexpr int32_t PBP_TEXT_QUICK_OUT_FIRST_TO_PITCHER = 166; // quick ground out: first baseman to the covering pitcher
constexpr int32_t PBP_TEXT_QUICK_OUT_SECOND = 167; // quick ground out: the second baseman to first
constexpr int32_t PBP_TEXT_QUICK_OUT_SHORT = 168; // quick ground out: the shortstop to first
constexpr int32_t PBP_TEXT_QUICK_OUT_THIRD = 169; // quick ground out: the third baseman to first
constexpr int32_t PBP_TEXT_QUICK_DP_SHORT = 170; // quick double play started by the shortstop
constexpr int32_t PBP_TEXT_QUICK_DP_SECOND = 171; // quick double play started by the second baseman
constexpr int32_t PBP_TEXT_QUICK_DP_THIRD = 172; // quick double play started by the third baseman
constexpr int32_t PBP_TEXT_ROUTINE_FLY_LEFT = 173; // routine fly out to left
constexpr int32_t PBP_TEXT_ROUTINE_FLY_CENTER = 174; // routine fly out to center
constexpr int32_t PBP_TEXT_ROUTINE_FLY_RIGHT = 175; // routine fly out to right
constexpr int32_t PBP_TEXT_FIELDS_ROUTINE = 176; // the fielder gets to a routine ground ball
constexpr int32_t PBP_TEXT_BACKHAND = 177; // a hard ball, the fielder backhands it
constexpr int32_t PBP_TEXT_CHARGES_SLOW_ROLLER = 178; // the fielder charges a slow roller
constexpr int32_t PBP_TEXT_RANGES_FAR_SIDE = 179; // the fielder ranges to his far side
constexpr int32_t PBP_TEXT_HARD_PLAY = 180; // the fielder makes a hard play on it
constexpr int32_t PBP_TEXT_THROW_TO_FIRST = 181; // the throw to first
constexpr int32_t PBP_TEXT_THROW_TO_SECOND = 182; // the throw to second
constexpr int32_t PBP_TEXT_THROW_TO_THIRD = 183; // the throw to third
constexpr int32_t PBP_TEXT_THROW_HOME = 184; // the throw home
constexpr int32_t PBP_TEXT_DELIVERY_BASES_EMPTY = 185; // the delivery, bases empty, count under way
constexpr int32_t PBP_TEXT_DELIVERY_MAN_ON_FIRST_PITCH = 186; // the delivery with a man on
constexpr int32_t PBP_TEXT_DELIVERY_MAN_ON_COUNT = 187; // the delivery with a man on, count under way
constexpr int32_t PBP_TEXT_DELIVERY_BASES_EMPTY_FIRST_PITCH = 188; // the delivery, bases empty
constexpr int32_t PBP_TEXT_SWING = 189; // the swing
constexpr int32_t PBP_TEXT_SWINGING_STRIKE = 190; // a swing and a miss
constexpr int32_t PBP_TEXT_BALL = 191; // a ball
constexpr int32_t PBP_TEXT_DELIVERY_SET = 194; // the pitcher sets and deals
constexpr int32_t PBP_TEXT_RUNNER_OUT_TAG = 195; // the runner is out (tagged)
constexpr int32_t PBP_TEXT_RUNNER_OUT = 196; // the runner is out
constexpr int32_t PBP_TEXT_RUNNER_SAFE_SLIDE = 197; // the runner is safe (slides in)
constexpr int32_t PBP_TEXT_RUNNER_SAFE = 198; // the runner is safe
constexpr int32_t PBP_TEXT_THROW_TO_COVERING_PITCHER = 202; // the throw to the pitcher covering first
constexpr int32_t PBP_TEXT_THROW_HURRIED = 203; // a hurried throw
constexpr int32_t PBP_TEXT_THROW_ON_THE_RUN = 204; // a throw on the run
constexpr int32_t PBP_TEXT_OUT_AT_FIRST = 205; // out at first
constexpr int32_t PBP_TEXT_OUT_AT_SECOND = 206; // out at second
constexpr int32_t PBP_TEXT_OUT_AT_THIRD = 207; // out at third
constexpr int32_t PBP_TEXT_OUT_AT_HOME = 208; // out at home
constexpr int32_t PBP_TEXT_OUT_AT_FIRST_CLOSE = 209; // out at first, in time
constexpr int32_t PBP_TEXT_CLOSE_PLAY = 210; // a close play at the bag
constexpr int32_t PBP_TEXT_BANG_BANG_PLAY = 211; // a bang-bang play at the bag
constexpr int32_t PBP_TEXT_THROW_SAILS = 212; // the hurried throw sails
constexpr int32_t PBP_TEXT_THROW_WIDE = 213; // the throw on the run is wide
constexpr int32_t PBP_TEXT_SINGLE_THROUGH = 215; // a ground ball single through the infield
constexpr int32_t PBP_TEXT_FIELDER_DIVES = 216; // the fielder dives for it
constexpr int32_t PBP_TEXT_CANNOT_GET_IT = 217; // he can't get to it
constexpr int32_t PBP_TEXT_DIVING_STOP = 218; // the fielder dives and stops it
constexpr int32_t PBP_TEXT_GROUNDER_THROUGH = 219; // the ground ball gets through
constexpr int32_t PBP_TEXT_BEATS_IT_OUT = 220; // the batter beats it out, no throw
constexpr int32_t PBP_TEXT_SINGLE_REMARK = 221; // a closing remark on the single
constexpr int32_t PBP_TEXT_HEADING_FOR_SECOND = 222; // the batter heads for second
constexpr int32_t PBP_TEXT_INFIELD_SINGLE = 223; // an infield single
constexpr int32_t PBP_TEXT_FLY_BALL_UP = 224; // a fly ball in the air
constexpr int32_t PBP_TEXT_DEEP_DRIVE = 225; // a deep drive
constexpr int32_t PBP_TEXT_POP_UP_SHALLOW = 226; // a pop-up near the infield
constexpr int32_t PBP_TEXT_POP_UP_HIGH = 227; // a high fly or pop-up
constexpr int32_t PBP_TEXT_LINE_DRIVE = 228; // a line drive
constexpr int32_t PBP_TEXT_TO_LEFT_LINE = 229; // toward the left-field line
constexpr int32_t PBP_TEXT_TO_LEFT = 230; // toward left field
constexpr int32_t PBP_TEXT_TO_LEFT_CENTER = 231; // toward left-center
constexpr int32_t PBP_TEXT_TO_LEFT_CENTER_GAP = 232; // toward the gap in left-center
constexpr int32_t PBP_TEXT_TO_CENTER = 233; // toward center field
constexpr int32_t PBP_TEXT_TO_RIGHT_CENTER = 234; // toward right-center
constexpr int32_t PBP_TEXT_TO_RIGHT_CENTER_GAP = 235; // toward the gap in right-center
constexpr int32_t PBP_TEXT_TO_RIGHT = 236; // toward right field
constexpr int32_t PBP_TEXT_TO_RIGHT_LINE = 237; // toward the right-field line
constexpr int32_t PBP_TEXT_FIELDER_LEAPS = 238; // the fielder leaps for it
constexpr int32_t PBP_TEXT_FIELDER_GOING_BACK = 239; // the fielder moves under it or goes back
constexpr int32_t PBP_TEXT_FIELDER_CAMPS = 241; // the fielder settles under it
constexpr int32_t PBP_TEXT_FIELDER_RACING = 243; // the fielder races after it
constexpr int32_t PBP_TEXT_DEEP_DRIVE_WARNING = 244; // the ball is hit a long way, back at the track
constexpr int32_t PBP_TEXT_INFIELD_FLY = 245; // the infield fly rule
constexpr int32_t PBP_TEXT_CATCH_ROUTINE = 246; // the routine catch
constexpr int32_t PBP_TEXT_CATCH_DIVING = 247; // a diving catch
constexpr int32_t PBP_TEXT_CATCH_RUNNING = 248; // a running catch
constexpr int32_t PBP_TEXT_CATCH_ROBS_HOMER = 249; // a catch at the wall that takes away a home run
constexpr int32_t PBP_TEXT_CATCH_SNARED = 250; // an infielder snares a line drive
constexpr int32_t PBP_TEXT_CATCH_RIGHT_AT_HIM = 251; // a line drive right at the fielder
constexpr int32_t PBP_TEXT_BALL_DROPS = 253; // the ball falls in for a hit
constexpr int32_t PBP_TEXT_SPLITS_OUTFIELDERS = 254; // the ball splits the outfielders
constexpr int32_t PBP_TEXT_INTO_THE_GAP = 255; // the ball rolls into the gap
constexpr int32_t PBP_TEXT_INTO_THE_CORNER = 256; // the ball rolls into the corner
constexpr int32_t PBP_TEXT_GROUND_RULE_DOUBLE = 257; // ground-rule double
constexpr int32_t PBP_TEXT_OFF_THE_WALL = 258; // the ball comes off the wall
constexpr int32_t PBP_TEXT_FLY_FALLS_IN = 259; // a fly ball falls in front of the outfielder
constexpr int32_t PBP_TEXT_LINER_FALLS_IN = 260; // a line drive falls in front of the outfielder
constexpr int32_t PBP_TEXT_BATTER_ROUNDS_FIRST = 261; // the batter rounds first
constexpr int32_t PBP_TEXT_THROW_IN_TO_FIRST = 262; // the outfielder's throw to first
constexpr int32_t PBP_TEXT_THROW_IN_TO_SECOND = 263; // the outfielder's throw to second
constexpr int32_t PBP_TEXT_THROW_IN_TO_THIRD = 264; // the outfielder's throw to third
constexpr int32_t PBP_TEXT_THROW_IN_HOME = 265; // the outfielder's throw home
constexpr int32_t PBP_TEXT_RUNNER_SLIDES = 266; // the runner slides
constexpr int32_t PBP_TEXT_FIELDER_TAG = 267; // the fielder puts on the tag
constexpr int32_t PBP_TEXT_FIELDER_PICKS_UP = 268; // the outfielder picks the ball up
constexpr int32_t PBP_TEXT_DOUBLE_STANDING = 269; // a stand-up double
constexpr int32_t PBP_TEXT_HEADING_FOR_THIRD = 271; // the batter heads for third
constexpr int32_t PBP_TEXT_DOUBLE_HUSTLE = 272; // a hustle double
constexpr int32_t PBP_TEXT_TRIPLE_STANDING = 273; // a stand-up triple
constexpr int32_t PBP_TEXT_RELAY = 274; // the relay man takes the throw
constexpr int32_t PBP_TEXT_HEADING_HOME = 275; // the batter heads for home
constexpr int32_t PBP_TEXT_TRIPLE_EASY = 276; // the batter cruises into third
constexpr int32_t PBP_TEXT_HOME_RUN_GONE = 277; // it's gone
constexpr int32_t PBP_TEXT_LONG_DRIVE_CALL = 278; // a long drive leaves the park
constexpr int32_t PBP_TEXT_LONG_DRIVE_REMARK = 279; // a remark on the tape-measure blast
constexpr int32_t PBP_TEXT_HOME_RUN_TROT = 280; // the home-run trot
constexpr int32_t PBP_TEXT_LONG_FOUL_DRIVE = 281; // a long drive near the foul pole
constexpr int32_t PBP_TEXT_LONG_FOUL_JUST_FOUL = 282; // just foul
constexpr int32_t PBP_TEXT_FAIR_POLE = 283; // it hits the foul pole, a home run
constexpr int32_t PBP_TEXT_QUICK_DP_SHORT_STEPS = 284; // quick double play, the shortstop steps on second
constexpr int32_t PBP_TEXT_QUICK_DP_SECOND_STEPS = 285; // quick double play, the second baseman steps on second
constexpr int32_t PBP_TEXT_FORCE_AT_SECOND_THROW = 288; // the throw to second for the force
constexpr int32_t PBP_TEXT_ONE_DOWN_RELAY = 289; // one out at second, the relay to first
constexpr int32_t PBP_TEXT_DOUBLE_PLAY_AT_FIRST = 290; // out at first to finish a double play
constexpr int32_t PBP_TEXT_RELAY_IN_TIME = 291; // out at first in time on the relay
constexpr int32_t PBP_TEXT_SITUATION = 292; // the situation before the first pitch
constexpr int32_t PBP_TEXT_HOME_RUN_RARE = 293; // a home run out of the park entirely
constexpr int32_t PBP_TEXT_ERROR_GROUND_BALL = 294; // the fielder boots the ground ball
constexpr int32_t PBP_TEXT_ERROR_DROPPED_FLY = 295; // the fielder drops the ball in the air
constexpr int32_t PBP_TEXT_TWO_BASE_THROWING_ERROR_PLAIN = 296; // the throw sails out of play
constexpr int32_t PBP_TEXT_ERROR_OUTFIELD_MISPLAY = 297; // the outfielder lets the single get by
constexpr int32_t PBP_TEXT_ERROR_OUTFIELD_THROW = 298; // the outfielder's throw goes wrong
constexpr int32_t PBP_TEXT_ERROR_DROPPED_THROW = 299; // the covering fielder drops the throw
constexpr int32_t PBP_TEXT_STEAL_THROW_TO_SECOND = 300; // the catcher's throw to second on a steal
constexpr int32_t PBP_TEXT_STEAL_THROW_TO_THIRD = 301; // the catcher's throw to third on a steal
constexpr int32_t PBP_TEXT_STEAL_SECOND_NO_THROW = 302; // steal of second, no throw
constexpr int32_t PBP_TEXT_STEAL_THIRD_NO_THROW = 303; // steal of third, no throw
constexpr int32_t PBP_TEXT_STEAL_SECOND = 304; // steal of second, short form
constexpr int32_t PBP_TEXT_CAUGHT_STEALING_SECOND = 305; // caught stealing second, short form
constexpr int32_t PBP_TEXT_STEAL_THIRD = 306; // steal of third, short form
constexpr int32_t PBP_TEXT_CAUGHT_STEALING_THIRD = 307; // caught stealing third, short form
constexpr int32_t PBP_TEXT_BUNT = 308; // the batter squares and bunts
constexpr int32_t PBP_TEXT_BUNT_MISSED = 309; // the bunt attempt is missed
constexpr int32_t PBP_TEXT_BUNT_FOUL = 310; // the bunt goes foul
constexpr int32_t PBP_TEXT_BUNT_TAKEN = 311; // the batter shows bunt and takes
constexpr int32_t PBP_TEXT_CAUGHT_STEALING_HOME = 312; // caught stealing home
constexpr int32_t PBP_TEXT_STEAL_HOME = 313; // steal of home
constexpr int32_t PBP_TEXT_STRIKEOUT_CHASES_LOW = 326; // strikeout, chasing a pitch in the dirt
constexpr int32_t PBP_TEXT_STRIKEOUT_DROPPED_THROWN_OUT = 327; // strikeout, dropped third strike, thrown out
constexpr int32_t PBP_TEXT_STRIKEOUT_PASSED_BALL = 328; // strikeout, third strike passed, batter reaches
constexpr int32_t PBP_TEXT_STRIKEOUT_WILD_PITCH = 329; // strikeout, third strike wild, batter reaches
constexpr int32_t PBP_TEXT_SWINGING_STRIKE_AFTER_SWING = 330; // the miss after the swing text
constexpr int32_t PBP_TEXT_CHECK_SWING_STRIKE = 331; // the check swing is a strike
constexpr int32_t PBP_TEXT_CHECK_SWING_BALL = 332; // the check swing is a ball
constexpr int32_t PBP_TEXT_CHECK_SWING_STRIKEOUT = 333; // the check swing is strike three
constexpr int32_t PBP_TEXT_CHECK_SWING_WALK = 334; // the check swing is ball four
constexpr int32_t PBP_TEXT_CHECK_SWING = 335; // the batter checks his swing
constexpr int32_t PBP_TEXT_CALLED_STRIKE = 336; // a called strike
constexpr int32_t PBP_TEXT_WALK = 337; // ball four
constexpr int32_t PBP_TEXT_HIT_BY_PITCH = 338; // the batter is hit by the pitch
constexpr int32_t PBP_TEXT_CATCHER_INTERFERENCE = 339; // catcher's interference
constexpr int32_t PBP_TEXT_FOUL_BALL = 340; // a foul ball
constexpr int32_t PBP_TEXT_FOUL_BALL_AFTER_SWING = 341; // a foul ball after the swing text
constexpr int32_t PBP_TEXT_STRIKEOUT_HIGH_HEAT = 342; // strikeout swinging on high heat
constexpr int32_t PBP_TEXT_STRIKEOUT_CHASES_OUTSIDE = 343; // strikeout chasing a pitch off the plate
constexpr int32_t PBP_TEXT_STRIKEOUT_LOOKING_FAR_SIDE = 344; // strikeout looking, the far corner
constexpr int32_t PBP_TEXT_STRIKEOUT_LOOKING_NEAR_SIDE = 345; // strikeout looking, the near corner
constexpr int32_t PBP_TEXT_BORDERLINE_BALL = 346; // the batter got the benefit of a close pitch
constexpr int32_t PBP_TEXT_BORDERLINE_STRIKE = 347; // a close pitch went the pitcher's way
constexpr int32_t PBP_TEXT_STRIKEOUT_LOOKING = 348; // strikeout looking
constexpr int32_t PBP_TEXT_STRIKEOUT_SWINGING = 349; // strikeout swinging
constexpr int32_t PBP_TEXT_PICKOFF_FIRST_BACK = 350; // pickoff throw to first, back in time
constexpr int32_t PBP_TEXT_PICKOFF_FIRST_OUT = 351; // picked off first
constexpr int32_t PBP_TEXT_PICKOFF_FIRST_ERROR = 352; // pickoff throw to first gets away
constexpr int32_t PBP_TEXT_PICKOFF_SECOND_BACK = 353; // pickoff throw to second, back in time
constexpr int32_t PBP_TEXT_PICKOFF_SECOND_OUT = 354; // picked off second
constexpr int32_t PBP_TEXT_PICKOFF_SECOND_ERROR = 355; // pickoff throw to second gets away
constexpr int32_t PBP_TEXT_PICKOFF_THIRD_BACK = 356; // pickoff throw to third, back in time
constexpr int32_t PBP_TEXT_PICKOFF_THIRD_OUT = 357; // picked off third
constexpr int32_t PBP_TEXT_PICKOFF_THIRD_ERROR = 358; // pickoff throw to third gets away
constexpr int32_t PBP_TEXT_CATCHER_PICKOFF_BACK = 359; // the catcher's throw to first, back in time
constexpr int32_t PBP_TEXT_CATCHER_PICKOFF_OUT = 360; // the catcher picks the runner off first
constexpr int32_t PBP_TEXT_CATCHER_PICKOFF_ERROR = 361; // the catcher's throw to first gets away
constexpr int32_t PBP_TEXT_WILD_PITCH = 362; // a wild pitch
constexpr int32_t PBP_TEXT_PASSED_BALL = 363; // a passed ball
constexpr int32_t PBP_TEXT_FOUL_WIND = 394; // the wind pushed it foul
constexpr int32_t PBP_TEXT_HOME_RUN_WIND = 395; // the wind helped it out
constexpr int32_t PBP_TEXT_CATCH_WIND = 396; // the wind played tricks on the catch
constexpr int32_t PBP_TEXT_ERROR_WET_FIELD = 397; // the wet field played a part in the error
constexpr int32_t PBP_TEXT_HOME_RUN_WIND_FAIR = 398; // the wind kept it fair
constexpr int32_t PBP_TEXT_HIT_BY_PITCH_BENCHES = 658; // hit by pitch, the benches clear
constexpr int32_t PBP_TEXT_STRIKEOUT_EJECTED = 659; // strikeout, the batter argues and is ejected

namespace narrator_text_slots
{
// The narrator pieces and the pitch, plate-event and runner narrators name the person
// first; the others pass the game first.
constexpr uint8_t PERSON_MAY_BE_MISSING = text_slot::optional(1);
} // namespace narrator_text_slots

// One row a line, the narrators in the order they are told of, each in the order it asks.
// clang-format off
constexpr TEXT_CATEGORY_USE NARRATOR_TEXT_CATEGORIES[] = {
    // narrator pieces
    {PBP_TEXT_SITUATION, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_DELIVERY_SET, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_DELIVERY_SIGN, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_DELIVERY_MAN_ON_FIRST_PITCH, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_DELIVERY_MAN_ON_COUNT, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_DELIVERY_BASES_EMPTY, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_DELIVERY_BASES_EMPTY_FIRST_PITCH, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_GOING_FROM_FIRST, "narrator pieces", {text_slot::PERSON, text_slot::GAME}},
    {PBP_TEXT_RUNNER_GOING_FROM_SECOND, "narrator pieces", {text_slot::PERSON, text_slot::GAME}},
    {PBP_TEXT_RUNNER_GOING_FROM_THIRD, "narrator pieces", {text_slot::PERSON, text_slot::GAME}},
    {PBP_TEXT_RUNNERS_GOING, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_SWING, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CONTACT_HARD_SHORT, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CONTACT_NORMAL_SHORT, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CONTACT_SLOW_SHORT, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CONTACT_HARD, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CONTACT_NORMAL, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CONTACT_SLOW, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_TO_PITCHER, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_IN_FRONT, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_THIRD_LINE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_TOWARD_THIRD, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_THIRD_SHORT, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_TOWARD_SHORT, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_MIDDLE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_TOWARD_SECOND, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_SECOND_FIRST, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_TOWARD_FIRST, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_FIRST_LINE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_POP_UP_SHALLOW, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_POP_UP_HIGH, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_DEEP_DRIVE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_LINE_DRIVE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_FLY_BALL_UP, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_TO_LEFT_LINE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_TO_LEFT, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_TO_LEFT_CENTER, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_TO_LEFT_CENTER_GAP, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_TO_CENTER, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_TO_RIGHT_CENTER, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_TO_RIGHT_CENTER_GAP, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_TO_RIGHT, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_TO_RIGHT_LINE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_INFIELD_FLY, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_GOING_BACK, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_RACING, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_LEAPS, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_DIVES, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_CAMPS, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_DEEP_DRIVE_WARNING, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CATCH_RIGHT_AT_HIM, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CATCH_SNARED, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CATCH_ROUTINE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CATCH_ROBS_HOMER, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CATCH_RUNNING, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CATCH_DIVING, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CATCH_WIND, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_FIELDS_ROUTINE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CHARGES_SLOW_ROLLER, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_BACKHAND, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_DIVING_STOP, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_RANGES_FAR_SIDE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_HARD_PLAY, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_THROW_TO_FIRST, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_THROW_TO_COVERING_PITCHER, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_THROW_TO_SECOND, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_THROW_TO_THIRD, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_THROW_HOME, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_THROW_ON_THE_RUN, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_BANG_BANG_PLAY, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_THROW_HURRIED, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_CLOSE_PLAY, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_OUT_AT_FIRST_CLOSE, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_OUT_AT_FIRST, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_OUT_AT_SECOND, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_OUT_AT_THIRD, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_OUT_AT_HOME, "narrator pieces", {text_slot::GAME}},
    {PBP_TEXT_GREAT_DEFENSE, "narrator pieces", {text_slot::GAME}},
    // pitch and plate events
    {PBP_TEXT_CALLED_STRIKE, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_BORDERLINE_STRIKE, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_CHECK_SWING, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_CHECK_SWING_BALL, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_BALL, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_BORDERLINE_BALL, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_WILD_PITCH, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_PASSED_BALL, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_DROPPED_THROWN_OUT, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_EJECTED, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_CHECK_SWING_STRIKEOUT, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_HIGH_HEAT, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_CHASES_LOW, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_CHASES_OUTSIDE, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_SWINGING, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_LOOKING_FAR_SIDE, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_LOOKING_NEAR_SIDE, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_STRIKEOUT_LOOKING, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_INTENTIONAL_WALK, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_CHECK_SWING_WALK, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_WALK, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_CATCHER_INTERFERENCE, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_HIT_BY_PITCH_BENCHES, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_HIT_BY_PITCH, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_BALK, "pitch and plate events", {text_slot::PERSON, text_slot::GAME}},
    {PBP_TEXT_WILD_PITCH, "pitch and plate events", {text_slot::GAME}},
    {PBP_TEXT_PASSED_BALL, "pitch and plate events", {text_slot::GAME}},
    // runners
    {PBP_TEXT_RUNNER_TO_SECOND, "runners", {text_slot::PERSON, text_slot::GAME}},
    {PBP_TEXT_RUNNER_TO_THIRD, "runners", {text_slot::PERSON, text_slot::GAME}},
    {PBP_TEXT_RUNNER_SCORES, "runners", {text_slot::PERSON, text_slot::GAME}},
    {PBP_TEXT_PICKOFF_FIRST_BACK, "runners", {text_slot::GAME}},
    {PBP_TEXT_PICKOFF_FIRST_OUT, "runners", {text_slot::GAME}},
    {PBP_TEXT_PICKOFF_FIRST_ERROR, "runners", {text_slot::GAME}},
    {PBP_TEXT_PICKOFF_SECOND_BACK, "runners", {text_slot::GAME}},
    {PBP_TEXT_PICKOFF_SECOND_OUT, "runners", {text_slot::GAME}},
    {PBP_TEXT_PICKOFF_SECOND_ERROR, "runners", {text_slot::GAME}},
    {PBP_TEXT_PICKOFF_THIRD_BACK, "runners", {text_slot::GAME}},
    {PBP_TEXT_PICKOFF_THIRD_OUT, "runners", {text_slot::GAME}},
    {PBP_TEXT_PICKOFF_THIRD_ERROR, "runners", {text_slot::GAME}},
    {PBP_TEXT_CATCHER_PICKOFF_BACK, "runners", {text_slot::GAME}},
    {PBP_TEXT_CATCHER_PICKOFF_OUT, "runners", {text_slot::GAME}},
    {PBP_TEXT_CATCHER_PICKOFF_ERROR, "runners", {text_slot::GAME}},
    // bunts
    {PBP_TEXT_BUNT_TAKEN, "bunts", {text_slot::GAME}},
    {PBP_TEXT_BUNT_MISSED, "bunts", {text_slot::GAME}},
    {PBP_TEXT_BUNT_FOUL, "bunts", {text_slot::GAME}},
    {PBP_TEXT_BUNT, "bunts", {text_slot::GAME}},
    {PBP_TEXT_BEATS_IT_OUT, "bunts", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SAFE, "bunts", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_OUT_AT_FIRST_CLOSE, "bunts", {text_slot::GAME}},
    {PBP_TEXT_OUT_AT_FIRST, "bunts", {text_slot::GAME}},
    {PBP_TEXT_THROW_TO_SECOND, "bunts", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_OUT, "bunts", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_OUT_AT_SECOND, "bunts", {text_slot::GAME}},
    {PBP_TEXT_GREAT_DEFENSE, "bunts", {text_slot::GAME}},
    {PBP_TEXT_FORCE_AT_SECOND_THROW, "bunts", {text_slot::GAME}},
    {PBP_TEXT_ONE_DOWN_RELAY, "bunts", {text_slot::GAME}},
    {PBP_TEXT_RELAY_IN_TIME, "bunts", {text_slot::GAME}},
    {PBP_TEXT_OUT_AT_THIRD, "bunts", {text_slot::GAME}},
    {PBP_TEXT_THROW_TO_FIRST, "bunts", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SLIDES, "bunts", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_FIELDER_TAG, "bunts", {text_slot::GAME, text_slot::PERSON}, narrator_text_slots::PERSON_MAY_BE_MISSING},
    {PBP_TEXT_FIELDER_DIVES, "bunts", {text_slot::GAME}},
    {PBP_TEXT_DIVING_STOP, "bunts", {text_slot::GAME}},
    // hits
    {PBP_TEXT_SWING, "hits", {text_slot::GAME}},
    {PBP_TEXT_BALL_DROPS, "hits", {text_slot::GAME}},
    {PBP_TEXT_BATTER_ROUNDS_FIRST, "hits", {text_slot::GAME}},
    {PBP_TEXT_HEADING_FOR_SECOND, "hits", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_TO_SECOND, "hits", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SLIDES, "hits", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_FIELDER_TAG, "hits", {text_slot::GAME, text_slot::PERSON}, narrator_text_slots::PERSON_MAY_BE_MISSING},
    {PBP_TEXT_RUNNER_OUT, "hits", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_RUNNER_OUT_TAG, "hits", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_GREAT_DEFENSE, "hits", {text_slot::GAME}},
    {PBP_TEXT_FLY_FALLS_IN, "hits", {text_slot::GAME}},
    {PBP_TEXT_LINER_FALLS_IN, "hits", {text_slot::GAME}},
    {PBP_TEXT_CANNOT_GET_IT, "hits", {text_slot::GAME}},
    {PBP_TEXT_SINGLE_REMARK, "hits", {text_slot::GAME}},
    {PBP_TEXT_BEATS_IT_OUT, "hits", {text_slot::GAME}},
    {PBP_TEXT_INFIELD_SINGLE, "hits", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SAFE, "hits", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_SINGLE_THROUGH, "hits", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_DIVES, "hits", {text_slot::GAME}},
    {PBP_TEXT_GROUNDER_THROUGH, "hits", {text_slot::GAME}},
    {PBP_TEXT_GROUND_RULE_DOUBLE, "hits", {text_slot::GAME}},
    {PBP_TEXT_DEEP_DRIVE_WARNING, "hits", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_LEAPS, "hits", {text_slot::GAME}},
    {PBP_TEXT_OFF_THE_WALL, "hits", {text_slot::GAME}},
    {PBP_TEXT_SPLITS_OUTFIELDERS, "hits", {text_slot::GAME}},
    {PBP_TEXT_INTO_THE_GAP, "hits", {text_slot::GAME}},
    {PBP_TEXT_INTO_THE_CORNER, "hits", {text_slot::GAME}},
    {PBP_TEXT_HEADING_FOR_THIRD, "hits", {text_slot::GAME}},
    {PBP_TEXT_TRIPLE_STANDING, "hits", {text_slot::GAME}},
    {PBP_TEXT_TRIPLE_EASY, "hits", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_PICKS_UP, "hits", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_TO_THIRD, "hits", {text_slot::GAME}},
    {PBP_TEXT_RELAY, "hits", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_RUNNER_SAFE_SLIDE, "hits", {text_slot::GAME, text_slot::PERSON}},
    // ground balls and triple plays
    {PBP_TEXT_SWING, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_OUT_PITCHER, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_OUT_CATCHER, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_OUT_SECOND, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_OUT_THIRD, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_OUT_SHORT, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_OUT_FIRST_TO_PITCHER, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_OUT_FIRST_UNASSISTED, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SLIDES, "ground balls and triple plays", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_FIELDER_TAG, "ground balls and triple plays", {text_slot::GAME, text_slot::PERSON}, narrator_text_slots::PERSON_MAY_BE_MISSING},
    {PBP_TEXT_RUNNER_SAFE, "ground balls and triple plays", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_RUNNER_OUT_TAG, "ground balls and triple plays", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_RUNNER_OUT, "ground balls and triple plays", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_THROW_TO_SECOND, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_OUT_AT_SECOND, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_ONE_DOWN_RELAY, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_RELAY_IN_TIME, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_GREAT_DEFENSE, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_THROW_TO_FIRST, "ground balls and triple plays", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_TO_SECOND, "ground balls and triple plays", {text_slot::GAME}},
    // double plays
    {PBP_TEXT_SWING, "double plays", {text_slot::GAME}},
    {PBP_TEXT_RELAY_IN_TIME, "double plays", {text_slot::GAME}},
    {PBP_TEXT_DOUBLE_PLAY_AT_FIRST, "double plays", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SAFE, "double plays", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_GREAT_DEFENSE, "double plays", {text_slot::GAME}},
    {PBP_TEXT_THROW_TO_FIRST, "double plays", {text_slot::GAME}},
    {PBP_TEXT_THROW_TO_SECOND, "double plays", {text_slot::GAME}},
    {PBP_TEXT_THROW_TO_THIRD, "double plays", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_TO_FIRST, "double plays", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_TO_SECOND, "double plays", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_TO_THIRD, "double plays", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_OUT, "double plays", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_RUNNER_OUT_TAG, "double plays", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_QUICK_DP_THIRD, "double plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_DP_SHORT, "double plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_DP_SECOND, "double plays", {text_slot::GAME}},
    {PBP_TEXT_FORCE_AT_SECOND_THROW, "double plays", {text_slot::GAME}},
    {PBP_TEXT_ONE_DOWN_RELAY, "double plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_DP_SHORT_STEPS, "double plays", {text_slot::GAME}},
    {PBP_TEXT_QUICK_DP_SECOND_STEPS, "double plays", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SLIDES, "double plays", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_FIELDER_TAG, "double plays", {text_slot::GAME, text_slot::PERSON}, narrator_text_slots::PERSON_MAY_BE_MISSING},
    // runner throws
    {PBP_TEXT_THROW_IN_TO_SECOND, "runner throws", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SLIDES, "runner throws", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_FIELDER_TAG, "runner throws", {text_slot::GAME, text_slot::PERSON}, narrator_text_slots::PERSON_MAY_BE_MISSING},
    {PBP_TEXT_RUNNER_OUT, "runner throws", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_GREAT_DEFENSE, "runner throws", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SAFE_SLIDE, "runner throws", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_RUNNER_SAFE, "runner throws", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_THROW_IN_TO_THIRD, "runner throws", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_OUT_TAG, "runner throws", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_FIELDER_PICKS_UP, "runner throws", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_HOME, "runner throws", {text_slot::GAME}},
    // errors
    {PBP_TEXT_SWING, "errors", {text_slot::GAME}},
    {PBP_TEXT_BUNT, "errors", {text_slot::GAME}},
    {PBP_TEXT_ERROR_DROPPED_FLY, "errors", {text_slot::GAME}},
    {PBP_TEXT_ERROR_GROUND_BALL, "errors", {text_slot::GAME}},
    {PBP_TEXT_ERROR_WET_FIELD, "errors", {text_slot::GAME}},
    {PBP_TEXT_THROW_ON_THE_RUN, "errors", {text_slot::GAME}},
    {PBP_TEXT_THROW_WIDE, "errors", {text_slot::GAME}},
    {PBP_TEXT_THROW_HURRIED, "errors", {text_slot::GAME}},
    {PBP_TEXT_THROW_SAILS, "errors", {text_slot::GAME}},
    {PBP_TEXT_TWO_BASE_THROWING_ERROR_PLAIN, "errors", {text_slot::GAME}},
    {PBP_TEXT_FLY_FALLS_IN, "errors", {text_slot::GAME}},
    {PBP_TEXT_ERROR_OUTFIELD_MISPLAY, "errors", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_TO_FIRST, "errors", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_TO_SECOND, "errors", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_TO_THIRD, "errors", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_HOME, "errors", {text_slot::GAME}},
    {PBP_TEXT_ERROR_OUTFIELD_THROW, "errors", {text_slot::GAME}},
    {PBP_TEXT_STEAL_THROW_TO_SECOND, "errors", {text_slot::GAME}},
    {PBP_TEXT_STEAL_THROW_TO_THIRD, "errors", {text_slot::GAME}},
    {PBP_TEXT_ERROR_DROPPED_THROW, "errors", {text_slot::GAME}},
    // swinging strikes, fouls and air outs
    {PBP_TEXT_CHECK_SWING, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_CHECK_SWING_STRIKE, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_SWING, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_SWINGING_STRIKE_AFTER_SWING, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_SWINGING_STRIKE, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_FOUL_BALL_AFTER_SWING, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_FOUL_BALL, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_DIVES, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_CANNOT_GET_IT, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_LONG_FOUL_DRIVE, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_LONG_FOUL_JUST_FOUL, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_FOUL_WIND, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_ROUTINE_FLY_LEFT, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_ROUTINE_FLY_CENTER, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    {PBP_TEXT_ROUTINE_FLY_RIGHT, "swinging strikes, fouls and air outs", {text_slot::GAME}},
    // stolen bases
    {PBP_TEXT_STEAL_CALLED_OFF, "stolen bases", {text_slot::PERSON, text_slot::GAME}},
    {PBP_TEXT_STEAL_THROW_TO_SECOND, "stolen bases", {text_slot::GAME, text_slot::PERSON}, narrator_text_slots::PERSON_MAY_BE_MISSING},
    {PBP_TEXT_STEAL_THROW_TO_THIRD, "stolen bases", {text_slot::GAME, text_slot::PERSON}, narrator_text_slots::PERSON_MAY_BE_MISSING},
    {PBP_TEXT_RUNNER_SLIDES, "stolen bases", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_RUNNER_OUT_TAG, "stolen bases", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_FIELDER_TAG, "stolen bases", {text_slot::GAME, text_slot::PERSON}, narrator_text_slots::PERSON_MAY_BE_MISSING},
    {PBP_TEXT_RUNNER_OUT, "stolen bases", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_STEAL_SECOND_NO_THROW, "stolen bases", {text_slot::GAME}},
    {PBP_TEXT_STEAL_THIRD_NO_THROW, "stolen bases", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SAFE_SLIDE, "stolen bases", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_RUNNER_SAFE, "stolen bases", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_STEAL_SECOND, "stolen bases", {text_slot::GAME}},
    {PBP_TEXT_CAUGHT_STEALING_SECOND, "stolen bases", {text_slot::GAME}},
    {PBP_TEXT_STEAL_THIRD, "stolen bases", {text_slot::GAME}},
    {PBP_TEXT_CAUGHT_STEALING_THIRD, "stolen bases", {text_slot::GAME}},
    {PBP_TEXT_STEAL_HOME, "stolen bases", {text_slot::GAME}},
    {PBP_TEXT_CAUGHT_STEALING_HOME, "stolen bases", {text_slot::GAME}},
    // doubles and home runs
    {PBP_TEXT_DOUBLE_HUSTLE, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_DOUBLE_STANDING, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_PICKS_UP, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_TO_SECOND, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_RUNNER_SLIDES, "doubles and home runs", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_FIELDER_TAG, "doubles and home runs", {text_slot::GAME, text_slot::PERSON}, narrator_text_slots::PERSON_MAY_BE_MISSING},
    {PBP_TEXT_RUNNER_SAFE, "doubles and home runs", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_RUNNER_SAFE_SLIDE, "doubles and home runs", {text_slot::GAME, text_slot::PERSON}},
    {PBP_TEXT_SWING, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_DIVES, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_CANNOT_GET_IT, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_INTO_THE_GAP, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_HEADING_FOR_THIRD, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_HEADING_HOME, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_THROW_IN_HOME, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_LONG_DRIVE_CALL, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_LONG_DRIVE_REMARK, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_LONG_FOUL_DRIVE, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_FAIR_POLE, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_HOME_RUN_WIND_FAIR, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_HOME_RUN_RARE, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_DEEP_DRIVE_WARNING, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_FIELDER_LEAPS, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_HOME_RUN_TROT, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_HOME_RUN_GONE, "doubles and home runs", {text_slot::GAME}},
    {PBP_TEXT_HOME_RUN_WIND, "doubles and home runs", {text_slot::GAME}},
};
// clang-format on
