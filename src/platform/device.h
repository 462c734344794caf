#pragma once
// What the game may ask of the device it runs on: the UI idiom, the platform's name, the
// hardware figures, whether it runs inside the development player, and the list of
// texture variants that images are looked up under.
//
// Decisions:
// - Headless, the device is a pc on "linux" with 4 cores, 4096 MB, textures up to 4096
//   pixels and a 1920 x 1080 display, 64-bit, outside the development player; every figure
//   can be set, so that tests and the program's options can play another device.
// - The development player is the platform's own tool for looking at the game with debug
//   overlays; this platform has none yet, so the flag is only what was set.
// - Texture variants are given as one text, comma-joined extensions tried in order, each
//   optionally with a draw scale behind a colon (".hd.png:0.5"); an extension without a
//   scale draws at 1. A malformed entry raises ScriptError and leaves the list as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextureVariant {
    std::string extension;  // ".hd.webp"
    double scale = 1;       // the draw scale of an image found under this extension
    bool operator==(const TextureVariant&) const = default;
};

class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // --- Idiom and platform ---
    // "pc", "tablet" or "mobile"; anything else raises ScriptError.
    const std::string& idiom() const { return idiom_; }
    void setIdiom(const std::string& idiom);
    const std::string& platformName() const { return platform_name_; }  // "linux", "ios", ...
    void setPlatformName(std::string name) { platform_name_ = std::move(name); }

    // --- Hardware ---
    int cores() const { return cores_; }
    void setCores(int cores) { cores_ = cores; }
    int memoryMB() const { return memory_mb_; }
    void setMemoryMB(int mb) { memory_mb_ = mb; }
    int maxTextureSize() const { return max_texture_size_; }  // largest texture side
    void setMaxTextureSize(int size) { max_texture_size_ = size; }
    double displayWidth() const { return display_w_; }  // the screen's resolution
    double displayHeight() const { return display_h_; }
    void setDisplayResolution(double w, double h) {
        display_w_ = w;
        display_h_ = h;
    }
    bool is32Bit() const { return is_32bit_; }
    void set32Bit(bool on) { is_32bit_ = on; }

    // --- Development player ---
    bool inDevelopmentPlayer() const { return development_player_; }
    void setDevelopmentPlayer(bool on) { development_player_ = on; }

    // --- Local time ---
    // Seconds by which local time is ahead of UTC. Headless runs are in UTC (0) unless set;
    // a window sets the system's offset.
    double timezoneOffset() const { return timezone_offset_; }
    void setTimezoneOffset(double seconds) { timezone_offset_ = seconds; }

    // --- Window's safe area ---
    // How far the screen's safe area lies inside each edge, in pixels (rounded corners,
    // notches); zeros until set.
    struct Insets {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    const Insets& screenInsets() const { return insets_; }
    void setScreenInsets(Insets insets) { insets_ = insets; }

    // --- Store and application ---
    // The app store's interface: its name, or nothing when the platform offers none
    // (headless: none until set).
    const std::optional<std::string>& storeName() const { return store_name_; }
    void setStoreName(std::optional<std::string> name) { store_name_ = std::move(name); }
    const std::string& applicationId() const { return application_id_; }  // "com.maker.game"
    void setApplicationId(std::string id) { application_id_ = std::move(id); }
    // The application's version string as the player sees it ("1.0.0").
    const std::string& applicationVersion() const { return application_version_; }
    void setApplicationVersion(std::string version) { application_version_ = std::move(version); }

    // --- Interface bars ---
    // The system's own bars over the game (status and navigation bars on phones). Headless,
    // only the flag is kept; a device may refuse to show them again (a full-screen kiosk).
    bool interfaceBarsHidden() const { return interface_bars_hidden_; }
    void setInterfaceBarsHidden(bool hidden) { interface_bars_hidden_ = hidden; }
    bool interfaceBarsMayShow() const { return interface_bars_may_show_; }
    void setInterfaceBarsMayShow(bool may) { interface_bars_may_show_ = may; }
    // --- Texture variants ---
    void setTextureVariants(std::string_view list);
    const std::vector<TextureVariant>& textureVariants() const { return texture_variants_; }

private:
    std::string idiom_ = "pc";
    bool interface_bars_hidden_ = false;
    bool interface_bars_may_show_ = true;
    std::string platform_name_ = "linux";
    int cores_ = 4;
    int memory_mb_ = 4096;
    int max_texture_size_ = 4096;
    double display_w_ = 1920;
    double display_h_ = 1080;
    bool is_32bit_ = false;
    bool development_player_ = false;
    double timezone_offset_ = 0;
    std::vector<TextureVariant> texture_variants_;
    Insets insets_;
    std::optional<std::string> store_name_;
    std::string application_id_ = "com.hopa.game";
    std::string application_version_ = "1.0.0";
};

}  // namespace platform
