// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace tempconv {

using Bytes = std::vector<std::uint8_t>;

// The whole of a file under assets/, e.g. "icon/icon.ico"; throws if it cannot be read.
inline Bytes ReadAsset(const std::string &relativePath)
{
    const std::string path = std::string(TEMPCONV_ASSETS_DIR) + "/" + relativePath;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Unsigned integers of `size` bytes at `offset`; throw past the end of `bytes`.
inline std::uint32_t LittleEndianAt(const Bytes &bytes, std::size_t offset, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | bytes.at(offset + i);
    return value;
}

inline std::uint32_t BigEndianAt(const Bytes &bytes, std::size_t offset, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | bytes.at(offset + i);
    return value;
}

} // namespace tempconv
