// The rendezvous folder's "faults" file: any text is read as the loopback
// links read it when the network comes up, each fault of this console begins
// at its vertical blank, and a stream to another console then carries bytes
// both ways under the faults in force (the latency and its jitter, the
// splits, a corrupted byte, a switch turned off or a broken stream): the run
// ends with every call answered, whatever the file holds. The file's lines
// name this console as 02:00:00:00:00:21; the faults of the first 40 vertical
// blanks begin inside the run.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/net/adhocctl.h"
#include "console/net/libraries.h"
#include "console/net/net_internal.h"
#include "console/net/net_testhooks.h"
#include "console/net/ptp.h"
#include "fuzz/support/console_session.h"
#include "testing/harness/run_console.h"

namespace {

using console::test::NetMac;

const NetMac kLocal = {0x02, 0x00, 0x00, 0x00, 0x00, 0x21};
const NetMac kPeer = {0x00, 0x01, 0x02, 0x0A, 0x0B, 0x0C};
const console::net::AdhocctlProduct kProduct = {0, {'F', 'U', 'Z', 'Z', '0', '0', '0', '0', '1'}};
constexpr uint32_t kFaultWindowUs = 40 * 16684;

// The libraries up, this console and the peer in one group, a stream between them.
bool stream_to_peer(console::test::ScriptedPeer& peer, int* s, int* ps) {
    using namespace console::net;
    if (NetInit(0x40000, 30, 0, 30, 0) != 0 || AdhocInit() != 0 || AdhocctlInit(0x80000, 36, &kProduct) != 0)
        return false;
    const uint8_t group[8] = {'0', '3', '0', 'A', '0', 'B', '0', 'C'};
    if (AdhocctlConnect(group) != 0) return false;
    console::DelayThread(100000);
    peer.connect("030A0B0C");
    if (peer.listen(1) <= 0) return false;
    *s = PtpOpen(kLocal.data(), 0, kPeer.data(), 1, 1024, 150000, 50, 0);
    if (*s <= 0 || PtpConnect(*s, 10000000, 0) != 0) return false;
    *ps = peer.accept();
    return *ps > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = fuzz::session_config().host_dir + "/faults";
    harness::write_file(file, data, size);
    console::test::set_local_mac(kLocal);
    fuzz::run_in_console([] {
        console::test::ScriptedPeer peer(kPeer, "PEER");
        int s = -1, ps = -1;
        if (!stream_to_peer(peer, &s, &ps)) {
            std::fprintf(stderr, "faults_fuzz: no stream to the peer\n");
            std::abort();
        }
        console::net::internal::faults_start(file);
        // Bytes both ways while the faults begin, then what is left to arrive.
        const uint64_t end = console::now_us() + kFaultWindowUs;
        std::vector<uint8_t> bytes(48);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
        while (console::now_us() < end) {
            int n = static_cast<int>(bytes.size());
            console::net::PtpSend(s, bytes.data(), &n, 0, console::net::kPtpNoWait);
            peer.send(ps, bytes);
            uint8_t buffer[256];
            n = sizeof buffer;
            console::net::PtpRecv(s, buffer, &n, 0, console::net::kPtpNoWait);
            peer.recv(ps);
            console::DelayThread(16684);
        }
        console::DelayThread(200000);
        peer.recv(ps);
        console::net::PtpClose(s, 0);
        peer.close(ps);
    });
    return 0;
}
