/*
 * Makes a uniquely named folder on construction, writes files at relative paths below it, and
 * deletes the whole tree on destruction. The constructor throws if the folder can't be made.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace pftest {

TempDir::TempDir(const std::string& prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X's inside this buffer, so afterwards tmpl holds the real folder's
    // path.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    m_path = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // With ec, a failed removal is not thrown out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

void TempDir::Write(const std::string& rel, const std::string& text) const {
    std::filesystem::path p = std::filesystem::path(m_path) / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

void TempDir::WriteBytes(const std::string& rel, const std::vector<std::uint8_t>& bytes) const {
    std::filesystem::path p = std::filesystem::path(m_path) / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace pftest
