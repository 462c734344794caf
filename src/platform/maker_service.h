#pragma once
// The maker's own service: it advertises the maker's other games and gives the store's
// rating link of this build. It may be absent (headless: absent until made present).

#include <string>

namespace platform {

class MakerService {
public:
    MakerService() = default;
    MakerService(const MakerService&) = delete;
    MakerService& operator=(const MakerService&) = delete;

    bool present() const { return present_; }
    void setPresent(bool present) { present_ = present; }
    // The store's rating link; "" when this build has none.
    const std::string& ratingLink() const { return rating_link_; }
    void setRatingLink(std::string link) { rating_link_ = std::move(link); }
    // Starts the store's rating of the app (headless: counted).
    void rateApp() { ++ratings_started_; }
    int ratingsStarted() const { return ratings_started_; }

private:
    bool present_ = false;
    std::string rating_link_;
    int ratings_started_ = 0;
};

}  // namespace platform
