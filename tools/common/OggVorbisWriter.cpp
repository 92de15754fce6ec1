/*
 * Encodes samples with libvorbis and writes the resulting Ogg pages straight to the file. Data
 * goes from the analysis buffer to blocks, from blocks to packets and from packets to pages, with
 * the three header packets sent ahead of any sound. The encoder holds samples back between calls,
 * so the end must be announced before the last packets come out.
 */
#include "tools/common/OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace oggwriter {

void WriteMonoOgg(const std::filesystem::path& path, const std::vector<double>& samples, int rate, float quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) throw std::runtime_error("cannot start the encoder");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);  // one stream per file: any serial number will do

  std::ofstream out(path, std::ios::binary);
  ogg_page page;
  // Without flush, a page is written once enough packets have gathered; with it, a part-filled
  // page goes out as well.
  auto writePages = [&](bool flush) {
    while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
      out.write(reinterpret_cast<const char*>(page.header), page.header_len);
      out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  };
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  writePages(true);  // the audio starts on a page of its own

  auto encode = [&](size_t at, size_t count) {
    if (count > 0) {
      // The encoder owns this buffer, and index 0 is the single channel.
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (size_t i = 0; i < count; ++i) buffer[0][i] = static_cast<float>(std::clamp(samples[at + i], -1.0, 1.0));
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));  // 0 marks the end of the sound
    // Blocks do not line up with the chunks handed in: one call may yield several or none.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        writePages(false);
      }
    }
  };
  constexpr size_t kChunk = 4096;
  // 10000 samples go in as 4096, 4096 and 1808; an empty vector skips the loop and gives a file
  // without sound.
  for (size_t at = 0; at < samples.size(); at += kChunk) encode(at, std::min(kChunk, samples.size() - at));
  encode(samples.size(), 0);
  writePages(true);

  // Cleared in reverse order of setup, since the encoder state refers to info until it is cleared
  // itself.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace oggwriter
