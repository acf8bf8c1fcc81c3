// A fresh folder under the system temp folder for one test, removed with
// everything in it when the object goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pftest {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "pf-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& rel) const { return m_path + "/" + rel; }
    // Writes `text` to `rel`, creating folders on the way.
    void Write(const std::string& rel, const std::string& text) const;
    void WriteBytes(const std::string& rel, const std::vector<std::uint8_t>& bytes) const;

private:
    std::string m_path;
};

}  // namespace pftest
