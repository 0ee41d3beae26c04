// What travels on a connection: the send and receive buffers, the checksummed
// blocks of the exchanges before play and the 8-byte input units of play.
//
// Block: the 16-bit checksum of the payload (little-endian), then the payload;
// its length is fixed by the exchange, nothing on the wire gives it.
// Unit: the checksum of the 6 record bytes, then the NetInputRecord.
//
// A receive buffer keeps the bytes a reader has not consumed yet, so a block or
// a unit that arrives over two receives is read whole and the stream stays in
// step.
#pragma once
#include <cstdint>

#include "shell/wireless/net_peers.h"

void net_buffer_clear(NetBuffer* buffer);
// False (nothing copied) when the n bytes do not fit.
bool net_buffer_append(NetBuffer* buffer, const void* data, int32_t n);
// False (nothing copied) when pos + n lies outside the buffer's bytes.
bool net_buffer_read(void* out, const NetBuffer* buffer, int32_t n, int32_t pos);
// Drops the first n bytes of the buffer, keeping the rest at its start.
void net_buffer_consume(NetBuffer* buffer, int32_t n);

// Sends what is left of the send buffer: 1 all sent, 0 nothing more can go
// now, a negative code (-1 for a negative socket).
int32_t net_send_pending(int32_t socket);
// Receives what has arrived behind the bytes the buffer still holds: 1 the
// buffer holds unread bytes, 0 it is empty, a negative code.
int32_t net_recv_available(int32_t socket, NetBuffer* buffer);

// One block to or from player n, waiting up to the block time-out: 1 success, 0 failure.
int32_t net_send_block(const void* data, int32_t n, int32_t player);
int32_t net_recv_block(void* out, int32_t n, int32_t player);

// Appends one unit (checksum and record) to the send buffer.
bool net_unit_append(NetBuffer* buffer, const NetInputRecord& record);
// Walks player n's receive buffer in whole units and calls `take` for each
// whose checksum holds. Where a unit's checksum fails the walk resynchronises:
// it drops the bytes up to the next good unit (with one corrupted-data
// diagnostic for the stretch) and goes on from there, 8 bytes on first (a unit
// damaged in place), then byte by byte (a stream that lost or gained bytes,
// which the buffer's kept bytes would otherwise hold out of step with the
// units for good); the records dropped come again through the exchange's
// resend. Bytes of a unit not yet whole stay in the buffer. Returns the number
// of corrupted stretches dropped.
using NetUnitSink = void (*)(int32_t player, const NetInputRecord& record, void* context);
int32_t net_units_take(int32_t player, NetUnitSink take, void* context);

// The corrupted-data diagnostic: "Waring : Receive Data Is Corrupted!\n".
void net_report_corrupted();
// How many corrupted units and blocks were dropped since the session block was reset.
int32_t net_corrupted_count();
