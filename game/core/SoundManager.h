#pragma once
/// All sound of the game: music on a main and a sub player, effects on 16 voices, by clip
/// name. Callers name clips through the constants below.
///
///     SoundManager::instance()->PlaySe(SoundManager::ITEM_GET, 1.0f);
///     SoundManager::instance()->PlayBgm(SoundManager::BGM_GAME1);
///
/// Every clip of the built-in folders "Audio/SE" and "Audio/BGM" is loaded once, when the
/// manager is created; nothing is loaded at play time. The saved volumes ("BGM", "SE", 0 to
/// 100) are read at creation and when music starts; the live `volume` record is applied to
/// every player each frame.
///
/// Rules every caller can rely on:
/// - a clip requested twice in the same frame plays once (the second call gets the first
///   call's handle), whatever order the components of that frame run in;
/// - effects are refused (null handle) while the saved "SE" is 0 or all 16 voices are busy;
///   nothing is stopped to make room, and every caller goes on without the handle.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/PersistentSingleton.h"

namespace veyra::game {

/// The clip-name constants: (constant, clip name). Names beginning with BGM are music.
#define VEYRA_SOUND_CLIPS(X) \
    X(BGM_TITLE, "bgm_title") \
    X(BGM_TUTORIAL, "bgm_tutorial") \
    X(BGM_GAME1, "1-1") \
    X(BGM_GAME2, "1-2") \
    X(BGM_GAME3, "1-3") \
    X(BGM_GAME4, "2-1") \
    X(BGM_CLEAR, "bgm_stageclear") \
    X(BGM_MAGURO, "bgm_maguro") \
    X(HAIR, "hairClipper") \
    X(PI, "pi") \
    X(RECORD_DISK_ACTION, "Record_disk_touch_action") \
    X(DESIGNER_ACTION, "Designer_touch_action") \
    X(SHAKER_LID_ACTION, "Shaker_lid_touch_action") \
    X(GAS_STOVE_ACTION, "gasstove_action") \
    X(GAS_STOVE_SWITCH_ACTION, "Gas_stove_switch_touch_action") \
    X(HAND_MIXER_ACTION, "Hand_mixer_touch_action") \
    X(HONEY_BOTTLE_ACTION, "Honey_bottle_touch_action") \
    X(MILK_PACK_ACTION, "Milk_pack_touch_action") \
    X(HOT_CAKE_MIX_ACTION, "Hot_cake_mix_touch_action") \
    X(IRON_NETWORK_ACTION, "Iron_network_touch_action") \
    X(MAGNET_ACTION, "magnet_touch_action") \
    X(PLAIN_BREAD_ACTION, "Plain_bread_touch_action") \
    X(JAM_SPOON_ACTION, "Jam_spoon_touch_action") \
    X(TEA_PACK_ACTION, "Tea_pack_touch_action") \
    X(POT_LID_ACTION, "Pot_lid_touch_action") \
    X(JAM_BOTTLE_LID_ACTION, "Jam_bottle_lid_touch_action") \
    X(WOODEN_SPOON_ACTION, "Wooden_spoon_touch_action") \
    X(CLOSET_DOOR_ACTION, "Closet_door_touch_action") \
    X(FOUNTAIN_PEN_ACTION, "fountain_pen_touch_action") \
    X(EXTENSION_CORD_ACTION, "Extension_cord_touch_action") \
    X(LETTER_OPENER_ACTION, "Letter_opener_touch_action") \
    X(POT_ACTION, "pot_touch_action") \
    X(GLASS_BOTTLE_ACTION, "Glass_bottle_touch_action") \
    X(SUGAR_ACTION, "Sugar_sugar_touch_action") \
    X(BATTERY_ACTION, "battery_touch_action") \
    X(GLUE_ACTION, "ink") \
    X(WINE_BOTTLE_ACTION, "Glass_bottle_touch_action") \
    X(COW, "Cow") \
    X(CHEERS, "CHEERS") \
    X(HOTCAKE_MIX, "Hot_cakemix_touch_action") \
    X(EGG_ACTION, "egg_touch_action") \
    X(BURN_MATCH, "Burning_match_stick_touch_action") \
    X(SPARK_MATCH, "Match_stick_touch_action") \
    X(COFFIE_BEANS, "Coffee_bean_bag_touch_action") \
    X(SHARPENER, "se_action_pencil_sharpener") \
    X(BONFIRE, "bonfire") \
    X(KNOCK2, "knock2") \
    X(GUITAR, "guitar") \
    X(DIAL_LONG, "dial_long") \
    X(BEES, "bees") \
    X(DOWN_MAN, "down_man") \
    X(BREAK_STONE, "break_stone") \
    X(PUZZLE, "puzzle") \
    X(THUNDER, "lightning") \
    X(BRUSH, "brush") \
    X(GATE, "gate") \
    X(AX, "ax") \
    X(SWING, "swing") \
    X(KARASU, "karasu") \
    X(MONKEY, "monkey") \
    X(TATSUMAKI, "tatsumaki") \
    X(INK, "ink") \
    X(FIRE, "fire") \
    X(WATER_SPLASH, "water_splash") \
    X(SHAKER, "Shaker") \
    X(GUITAR_CUT, "GUITAR_CUT") \
    X(GETA, "geta") \
    X(BICYCLE_BELL, "bicycle_bell") \
    X(SURIBACHI, "suribachi") \
    X(CART, "cart") \
    X(TEMPLE, "temple") \
    X(SHAMISEN, "shamisen") \
    X(KAERU, "kaeru") \
    X(SHISHIODOSHI, "shishiodoshi") \
    X(HELICOPTER, "helicopter") \
    X(KAERU_JUMP, "kaeru_jump") \
    X(CHOUCHIN_ACTION, "chouchin_action") \
    X(BREAK_VASE, "break_vase") \
    X(PICKEL, "pickel") \
    X(CHAINSAW, "chainsaw") \
    X(RECOVERY, "recovery") \
    X(ITEM_MIX, "item_mix") \
    X(CAMERA_1, "camera-shutter1") \
    X(CAMERA_2, "camera-shutter2") \
    X(TOOLBOX, "toolbox") \
    X(HAMMER, "hammer") \
    X(KIRAKIRA, "kirakira") \
    X(PEDAL, "pedal") \
    X(SPRAY, "spray") \
    X(HIT, "hit") \
    X(ON_OFF, "on_off") \
    X(CHESS_MOVE, "CHESS_MOVE") \
    X(DIVING_WATER, "water_diving") \
    X(SE_ON, "se_on") \
    X(SE_OFF, "se_off") \
    X(RECORDER, "recorder") \
    X(DRINK, "drink") \
    X(SLEEP_MAN, "Sleep_man") \
    X(SLEEP_GIRL, "Sleep_girl") \
    X(FALL_OBJ, "fall") \
    X(VENDING_MACHINE, "VendingMachine") \
    X(GIRL_SMILE, "audiostock_10000") \
    X(CRY_GIRL_SHORT, "naku_ short") \
    X(WITCH_ACTION, "witch_action") \
    X(TRAIN2, "train2") \
    X(TRAIN, "train") \
    X(FIREWORK, "firework") \
    X(CALL_BELL, "Call_Bell-Tap_Style01-6") \
    X(GONG_START, "gong-played1") \
    X(GONG_END, "gong-played2") \
    X(BEACH_BALL, "BEACH_BALL") \
    X(CHAIR, "CHAIR") \
    X(DOGFOOD_OPEN, "DOGFOOD_OPEN") \
    X(PUG, "PUG") \
    X(FORK, "FORK") \
    X(MANHOLE, "MANHOLE") \
    X(BELL_RESTAURANT, "BELL_RESTAURANT") \
    X(PUZZLE_TAP, "PUZZLE_TAP") \
    X(BULL, "BULL") \
    X(BIKE, "BIKE") \
    X(WATERCREW, "WATERCREW") \
    X(CLEANER, "CLEANER") \
    X(PHONE_ONE_CALL, "PHONE_ONE_CALL") \
    X(KNIFE, "knife") \
    X(SANTA_HOHOHO, "santa_hohoho") \
    X(SANTA_MERRY_XMAS, "santa_merry_christmas") \
    X(WHISTLE, "police-whistle1.mp3") \
    X(BELL_CHRISTMAS, "bell.m4a") \
    X(WALK_LEAVES, "walk_leaves") \
    X(WALK, "walk") \
    X(SLOT, "slot") \
    X(GHOST, "ghost") \
    X(JAB, "jab-1") \
    X(BBA, "4baa_01") \
    X(PLANE, "se_action_ private_jet") \
    X(SCOOP, "scoop") \
    X(CORD, "se_action_cord_t1") \
    X(MIXER, "blender") \
    X(AIRPOMP, "airpomp") \
    X(OPEN_PAINT_CAN, "fish_can") \
    X(EAT, "eat") \
    X(PENCIL, "se_action_pencil") \
    X(TELEPHONE_BTN, "TELEPHONE_BTN") \
    X(PHONE_TALK, "PHONE_TALK") \
    X(LIPSTICK, "Lipstick") \
    X(OKE, "OKE") \
    X(CHESS_MOVE_HEAVY, "CHESS_MOVE_HEAVY") \
    X(GLASS_PURING, "GLASS_PURING") \
    X(BIRD_, "BIRD_") \
    X(CARB, "CARB") \
    X(JUICE_STRAW, "JUICE_STRAW") \
    X(SWITCH1, "SWITCH1") \
    X(SWITCH2, "SWITCH2") \
    X(BOTTLE_OPENER, "BOTTLE_OPENER") \
    X(GLASS, "GLASS") \
    X(DISH, "DISH") \
    X(COASTER, "COASTER") \
    X(TEACAN_OPEN, "TEACAN_OPEN") \
    X(ICETONG, "ICETONG") \
    X(PHONE_CLOSE, "PHONE_CLOSE") \
    X(POMP, "POMP") \
    X(ELEVATOR, "ELEVATOR") \
    X(ART_TAP, "ART_TAP") \
    X(INSENCE, "INSENCE") \
    X(INPUT_SAFE, "INPUT_SAFE") \
    X(COROCORO, "COROCORO") \
    X(COFFIE_MILL, "COFFIE_MILL") \
    X(AIRHORN, "AIRHORN") \
    X(COFFIE_FILTER, "COFFIE_FILTER") \
    X(RADIO, "RADIO") \
    X(CHARGEING, "CHARGEING") \
    X(HAT_OPEN, "HAT_OPEN") \
    X(TABLET, "TABLET") \
    X(TONG_ACTION, "TONG_ACTION") \
    X(COFFIE_POWDER, "COFFIE_POWDER") \
    X(CLOSET_OPEN_DOOR, "CLOSET_OPEN_DOOR") \
    X(CLOSET_OPEN, "CLOSET_OPEN") \
    X(TABLE_PUT, "TABLE_PUT") \
    X(LIGHTER, "LIGHTER") \
    X(BIKE_OPEN, "BIKE_OPEN") \
    X(BIKE_KEY_OPEN, "BIKE_KEY_OPEN") \
    X(TABLE_TENNIS, "table-tennis-racket1") \
    X(CRACKER, "cracker2") \
    X(PUROTAN, "mens-ou1") \
    X(FAN, "electric-fan-middle1") \
    X(TISSUE, "tissue-take1") \
    X(CUTTER, "cutting_a_paper") \
    X(SIREN, "siren") \
    X(FURIN, "furin") \
    X(CLAP2, "clap") \
    X(RAMEN, "ramen") \
    X(TAIKO, "drum-japanese1") \
    X(DIVE, "water-bukubuku3") \
    X(CLEAN, "clean") \
    X(BOMB, "bomb") \
    X(FUSE, "fuse") \
    X(CLOSE_RANGE, "microwave-close1") \
    X(OPEN_RANGE, "microwave-open1") \
    X(EARTHQUAKE, "magic_quake1") \
    X(CLOCK_BELL, "clock_bell") \
    X(CLOSE_BOOK, "bookclose") \
    X(POWER_DOWN, "powerdown07") \
    X(JUMP, "jump") \
    X(BELL, "bell") \
    X(DHUKUSHI, "dhukushi") \
    X(CORK, "cork") \
    X(SCISSORS, "scissors") \
    X(CHICKEN, "chicken-cry1") \
    X(CHICK, "chick-cry1") \
    X(BTN_CUTE, "blink1") \
    X(CUT, "cut") \
    X(MONKEY_ANGRY, "monkey_angry") \
    X(MONKEY_HAPPY, "monkey_happy") \
    X(TEA_SHORT, "tea_hot_short") \
    X(TITLE_BTN, "title_btn") \
    X(SHOT, "billiard-ball1") \
    X(TEA, "hot_tea") \
    X(THROW, "knife-throw1") \
    X(SHINE, "eye-shine1") \
    X(PAPER, "paper-take2") \
    X(CHALK, "blackboard-choke1") \
    X(CLOCK, "clock") \
    X(LOCKER, "locker") \
    X(F1, "F1") \
    X(STUDIUM_PEOPLE_GOAL, "people-stadium-cheer1") \
    X(DOG_2, "dog_2") \
    X(POT, "pot") \
    X(INCORRECT, "incorrect") \
    X(CAR, "car") \
    X(RANGE, "range") \
    X(DOG, "dog_2") \
    X(OWL, "owl") \
    X(COLLISION, "collision") \
    X(BIRD, "bird") \
    X(BOAT, "boat") \
    X(CAT, "cat7") \
    X(MAGURO, "maguro") \
    X(GAME_PUSH, "decision3") \
    X(BIRD_CASE_OPEN, "birdCase_open") \
    X(BREAK_GLASS, "glass-break4") \
    X(WATER_BATHTAB, "addwater_bathTab") \
    X(FISHING_FINISH, "fishing_finish") \
    X(WATER_DROP, "water-drop3") \
    X(KNOCK, "knock") \
    X(DRAWER_OPEN, "drawer-open1") \
    X(DECORATION, "decoration") \
    X(BELL_SHORT, "bell") \
    X(BELL_LONG, "choir-christmas") \
    X(FIREWORKS, "fireworks") \
    X(INSERT_COIN, "insert_coin") \
    X(STAGE_CLEAR, "stageclear") \
    X(TOUCH, "touch") \
    X(CLICK, "click") \
    X(DOOR_CLOSE, "door_close") \
    X(DOOR_OPEN, "door_open") \
    X(ITEM_GET, "itemGet") \
    X(ITEM_GET2, "itemGet2") \
    X(PASSWORD_INPUT, "password_input") \
    X(PEN_KNOCK, "pen_knock") \
    X(POURING_WATER, "Glass_bottle_touch_action") \
    X(REFRIGERATOR_OPEN, "refrigerator_open") \
    X(SCWREW, "screw") \
    X(CORRECT, "se_35_correct") \
    X(WASHING_SPACE, "water") \
    X(BTN_PUSH, "btn_push") \
    X(PC_DOWNLOAD, "pc_download") \
    X(GREATE, "greate") \
    X(TVBOARD_OPEN, "tvBoard_open") \
    X(VANITY_BTN, "vanity_btn") \
    X(WATER_CLOSE, "water_close") \
    X(COOKING, "cooking") \
    X(DIAL, "dial") \
    X(FANFARE, "fanfare") \
    X(TITLE_BGM, "title_bgm") \
    X(TOILET, "toilet") \
    X(WASHING_MACHINE, "washingMachine") \
    X(WASHING_MACHINE_BTN, "washingMachine_btn") \
    X(CUSHION, "cushion") \
    X(YES_BTN, "yes") \
    X(NO_BTN, "no") \
    X(SWITCHNG, "switching") \
    X(DOOR_OPEN_LIGHT, "door_open_light") \
    X(DOOR_CLOSE_LIGHT, "door_close_light") \
    X(REMOCOM_ON, "remocon_powerBtn") \
    X(USB_OPEN, "usb_open") \
    X(DIVING, "diving") \
    X(NIGHT, "night") \
    X(KEY_FALL, "key_fall") \
    X(FALL, "stone-rolls1") \
    X(TRUMP, "trump") \
    X(DOOR_OPEN_OLD, "door_open_old") \
    X(LOW_C, "se_maoudamashii_instruments_piano1_1do") \
    X(D, "se_maoudamashii_instruments_piano1_2re") \
    X(E, "se_maoudamashii_instruments_piano1_3mi") \
    X(F, "se_maoudamashii_instruments_piano1_4fa") \
    X(G, "se_maoudamashii_instruments_piano1_5so") \
    X(A, "se_maoudamashii_instruments_piano1_6ra") \
    X(B, "se_maoudamashii_instruments_piano1_7si") \
    X(HIGH_C, "se_maoudamashii_instruments_piano1_8do") \
    X(TRASH, "paper-round1") \
    X(YES_BTN_TITLE, "title_yes") \
    X(NO_BTN_TITLE, "title_no")

class SoundManager : public PersistentSingleton<SoundManager> {
    VEYRA_COMPONENT(SoundManager)
public:
#define VEYRA_SOUND_CLIP_CONSTANT(id, clip) static constexpr const char* id = clip;
    VEYRA_SOUND_CLIPS(VEYRA_SOUND_CLIP_CONSTANT)
#undef VEYRA_SOUND_CLIP_CONSTANT

    struct ClipConstant {
        const char* id;
        const char* clip;
    };
    /// Every clip constant in declaration order (for data checks).
    static const std::vector<ClipConstant>& ClipConstants();

    /// The live volume record; the settings window writes `bgm` and `se` directly.
    struct SoundVolume {
        float bgm = 1.0f;  ///< 0..1
        float se = 1.0f;   ///< 0..1
        bool mute = false;
        void Reset() { *this = SoundVolume{}; }
    };

    /// The state of one player or voice, handed to callers. Handles belong to their player
    /// and are reused (reset) when it starts another clip.
    struct Handle {
        float volume = 1.0f;  ///< the caller's volume factor
        float fadeSpeed = 1.0f;
        uint64_t frame = 0;  ///< frame the clip was started in
        std::string clipName;
        void ResetParams() { *this = Handle{}; }
    };
    /// Null when a request was refused.
    using HandlePtr = std::shared_ptr<Handle>;

    static constexpr int cNumChannel = 16;
    /// Music plays at this share of the music setting.
    static constexpr float kBgmScale = 0.4f;

    SoundVolume volume;

    /// Starts music on the main player; it loops unless it is `BGM_CLEAR`. Music already
    /// holding that clip keeps playing and its handle is returned. An unknown name is
    /// logged and gives null.
    HandlePtr PlayBgm(const std::string& name);
    /// Music by position among the loaded music clips; null when out of range.
    HandlePtr PlayBgm(int index);
    /// Starts music on the sub player at `volume.bgm` x `vol` (restarting it even when it
    /// plays that clip); from the next frame the per-frame rule sets its volume. Null for an
    /// unknown name (logged).
    HandlePtr PlayBgmSub(const std::string& name, float vol);
    /// Fades both music players to silence over `fadeOutTime` seconds, then stops them.
    void StopBgm(float fadeOutTime);
    /// The main player is playing.
    bool IsBgmPlaying() const;

    /// Plays an effect at `_volume` (0..1 factor of the effects setting).
    HandlePtr PlaySe(const std::string& name, float _volume = 1.0f);
    /// The voice allocator; see the class comment for the refusals and the same-frame rule.
    HandlePtr PlaySe(int index, float _volume, const std::string& name);
    /// Plays the effect `delay` seconds of game time from now (a routine of this manager).
    void PlaySe(const std::string& name, float _volume, float delay);
    /// The position of an effect clip; an unknown name is logged and gives 0 (the first clip).
    int GetSeIndex(const std::string& name) const;
    /// Sets the volume factor of every voice started as `name`.
    void SetSeVolume(const std::string& name, float _volume);
    /// Stops every voice.
    void StopSe();
    /// Stops the first voice, in voice order, playing that clip.
    void StopSe(const std::string& name);

    /// The frame number handles are stamped with: the engine's frame count, which moves on
    /// once per frame before any component runs.
    static uint64_t FrameCounter();

    // Read access for tools and tests.
    const std::vector<std::shared_ptr<AudioClip>>& SeClips() const { return seClips_; }
    const std::vector<std::shared_ptr<AudioClip>>& BgmClips() const { return bgmClips_; }
    AudioSource* BgmSource() const { return bgmSource_.Get(); }
    AudioSource* BgmSourceSub() const { return bgmSourceSub_.Get(); }
    AudioSource* SeSource(int voice) const;
    const HandlePtr& BgmHandle() const { return bgmHandle_; }
    const HandlePtr& BgmHandleSub() const { return bgmHandleSub_; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    struct SeVoice {
        Ref<AudioSource> source;
        HandlePtr handle;
    };

    static void LoadFolder(const std::string& folder, std::vector<std::shared_ptr<AudioClip>>& clips,
                           std::map<std::string, int, std::less<>>& indexes);
    static int FindIndex(const std::map<std::string, int, std::less<>>& indexes, std::string_view name);
    AudioSource* MakeSource(AudioGroup group, bool loop);
    void FadeOutAndStop(Ref<AudioSource> source, Tween& fade, float seconds);
    Routine DelayedSe(std::string name, float _volume, float delay);

    std::vector<std::shared_ptr<AudioClip>> seClips_;
    std::vector<std::shared_ptr<AudioClip>> bgmClips_;
    std::map<std::string, int, std::less<>> seIndexes_;
    std::map<std::string, int, std::less<>> bgmIndexes_;
    Ref<AudioSource> bgmSource_;
    Ref<AudioSource> bgmSourceSub_;
    HandlePtr bgmHandle_ = std::make_shared<Handle>();
    HandlePtr bgmHandleSub_ = std::make_shared<Handle>();
    /// Fade-outs of `StopBgm`; while one runs the per-frame pass leaves that player alone.
    Tween bgmFade_;
    Tween bgmFadeSub_;
    std::vector<SeVoice> seVoices_;  ///< in voice order, the search order
};

}  // namespace veyra::game
