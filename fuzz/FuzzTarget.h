#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace orv::fuzz {

// Ends the run where a property fails; libFuzzer keeps the input.
inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace orv::fuzz

// Defines the target: the body takes the input as `bytes`, a view of
// libFuzzer's buffer of exactly its length, so that a read past it is caught.
#define ORV_FUZZ_TARGET(bytes)                                                                  \
    static void OrvFuzzOne(QByteArrayView bytes);                                               \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)           \
    {                                                                                           \
        OrvFuzzOne(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));       \
        return 0;                                                                               \
    }                                                                                           \
    static void OrvFuzzOne(QByteArrayView bytes)
