#pragma once

#include <QByteArray>

// Whether the bytes read so far for an exchange are ready to be judged: its answer, or what
// stands in its place, is in. `awaited` is the answer's length, 55 bytes, or 10 for the balance.
// Bytes in front of the first 0xAA (noise on the line, the tail of an answer purged at the open)
// do not count: a frame is in when N + 4 bytes from its start are, for the two lengths that
// answers have (N = 51 and N = 6, whichever is awaited: another request's whole answer is passed
// over, not rejected). Anything that is no frame of those lengths is judged, and rejected, once
// `awaited` bytes are in, as the poll has always done.
bool AnswerComplete(const QByteArray& received, int awaited);

// Whether the bytes read so far hold the start of an answer that is not yet complete: a frame
// start (0xAA) that is not the request's own bytes coming back on the line. Noise without a
// frame start, or an echo of `request` and nothing after it, is no answer begun.
bool AnswerBegun(const QByteArray& received, const QByteArray& request);
