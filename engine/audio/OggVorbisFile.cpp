/*
 * Turns Ogg Vorbis bytes into interleaved float samples of one or two channels. Read loads the
 * whole file and hands it to Decode, which lets libvorbisfile pull the bytes through the Reader
 * callbacks, compares the stream's links, then decodes block by block. Once the stream is open,
 * failures set `ok` to false and fall through instead of returning, so that ov_clear runs and
 * `out` is emptied in one place.
 */
#include "engine/audio/OggVorbisFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// The file's bytes as libvorbisfile reads them: from memory, seekable, so that it can check the
// stream's links before decoding.
struct Reader {
    // Borrowed: the bytes must outlive the decoding.
    const unsigned char* data;
    size_t size;
    // Stays at or below `size`: ReadBytes and Seek both see to it, so `size - at` cannot wrap.
    size_t at = 0;
};

// Follows fread: returns the number of whole items, fewer near the end and 0 at it.
size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
    auto& r = *static_cast<Reader*>(source);
    const size_t wanted = size * count;
    const size_t n = std::min(wanted, r.size - r.at);
    std::memcpy(into, r.data + r.at, n);
    r.at += n;
    return size ? n / size : 0;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<Reader*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(r.at);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(r.size);
    else if (whence != SEEK_SET) return -1;
    const ogg_int64_t to = base + offset;
    // The end itself is a valid place: libvorbisfile seeks there and asks Tell for the length.
    if (to < 0 || to > static_cast<ogg_int64_t>(r.size)) return -1;
    r.at = static_cast<size_t>(to);
    return 0;
}

constexpr long MinRate = 1000, MaxRate = 192000;

// A decoder's output can overshoot full scale; a broken stream can give anything.
float Clean(float sample) { return sample >= -1.0f && sample <= 1.0f ? sample : (sample > 1.0f ? 1.0f : sample < -1.0f ? -1.0f : 0.0f); }

long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

const char* OpenError(int code) {
    switch (code) {
    case OV_ENOTVORBIS: return "not a readable Ogg Vorbis file (no Vorbis stream)";
    case OV_EVERSION: return "not a readable Ogg Vorbis file (unknown Vorbis version)";
    case OV_EBADHEADER: return "not a readable Ogg Vorbis file (broken Vorbis header)";
    default: return "not a readable Ogg Vorbis file";
    }
}

} // namespace

bool OggVorbisFile::Read(const std::string& path, Samples& out, std::string& reason) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reason = "cannot open the sound file";
        return false;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Decode(bytes.data(), bytes.size(), out, reason);
}

bool OggVorbisFile::Decode(const unsigned char* data, size_t size, Samples& out, std::string& reason, size_t maxFrames) {
    out = {};
    Reader reader{data, size};
    // There is no close callback, as the bytes belong to the caller.
    const ov_callbacks callbacks{ReadBytes, Seek, nullptr, Tell};
    OggVorbis_File vf;
    if (const int opened = ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks); opened != 0) {
        reason = OpenError(opened);
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    bool ok = info && info->channels > 0 && info->rate >= MinRate && info->rate <= MaxRate;
    if (!ok) reason = "unsupported Ogg Vorbis file (no channels, or a sample rate outside 1 kHz to 192 kHz)";
    // A chained file whose links differ would play at the wrong speed or with the wrong channels.
    for (int link = 1; ok && link < ov_streams(&vf); ++link) {
        const vorbis_info* next = ov_info(&vf, link);
        if (!next || next->channels != info->channels || next->rate != info->rate) {
            reason = "unsupported Ogg Vorbis file (its parts differ in channels or sample rate)";
            ok = false;
        }
    }
    if (ok) {
        // From a file with more channels the first two are kept.
        out.channels = std::min(info->channels, 2);
        out.rate = static_cast<int>(info->rate);
        const size_t keep = static_cast<size_t>(out.channels);
        // The total only serves to reserve room, capped at `maxFrames`; the limit itself is
        // enforced on the decoded frames below.
        if (const ogg_int64_t total = ov_pcm_total(&vf, -1); total > 0)
            out.samples.reserve(std::min(static_cast<size_t>(total), maxFrames) * keep);
        for (;;) {
            float** pcm = nullptr;
            int section = 0;
            const long frames = ov_read_float(&vf, &pcm, 4096, &section);
            if (frames == 0) break;
            // OV_HOLE is negative too, so it has to be tested before the general error.
            if (frames == OV_HOLE) continue; // a lost page: the sound goes on after the gap
            if (frames < 0) {
                reason = "corrupt Ogg Vorbis data";
                ok = false;
                break;
            }
            // Checked before appending: with 96 frames held and a limit of 100, a block of 5 is
            // refused and one of 4 fits.
            if (out.samples.size() / keep + static_cast<size_t>(frames) > maxFrames) {
                reason = "Ogg Vorbis file longer than " + std::to_string(maxFrames) + " sample frames";
                ok = false;
                break;
            }
            // `pcm` holds one array per channel, owned by the decoder and valid until the next
            // read; the samples are interleaved here.
            for (long f = 0; f < frames; ++f)
                for (size_t c = 0; c < keep; ++c) out.samples.push_back(Clean(pcm[c][f]));
        }
        if (ok && out.samples.empty()) {
            reason = "not a readable Ogg Vorbis file (no samples)";
            ok = false;
        }
    }
    ov_clear(&vf);
    if (!ok) out = {};
    return ok;
}

} // namespace engine
