#pragma once

namespace platform {

// Whether there is a sound server to play to, looked for where the server's
// client library would look (PULSE_SERVER, the client configuration's
// default-server, the user's and the system's server sockets), without
// loading that library or connecting. A server named by a network address
// counts as there: only a connection could tell.
bool soundServerPresent();

} // namespace platform
