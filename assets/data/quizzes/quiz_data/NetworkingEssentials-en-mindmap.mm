<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0.1">
  <node TEXT="Networking Essentials" ID="ID_001">
    <richcontent TYPE="NOTE"><html><head></head><body><p>Nine topic areas, from addresses on the wire and the layers of a network to finding faults.</p></body></html></richcontent>
    <node TEXT="IP and MAC addressing" ID="ID_002" POSITION="right">
      <node TEXT="IPv4: 32 bits" ID="ID_003">
        <node TEXT="Private ranges" ID="ID_004">
          <richcontent TYPE="NOTE"><html><head></head><body><p>10.0.0.0/8, 172.16.0.0/12 and 192.168.0.0/16 are not routed on the internet.</p></body></html></richcontent>
        </node>
        <node TEXT="Loopback 127.0.0.0/8" ID="ID_005"/>
      </node>
      <node TEXT="IPv6: 128 bits" ID="ID_006">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Eight groups of four hexadecimal digits; one run of zero groups may be written as ::.</p></body></html></richcontent>
      </node>
      <node TEXT="MAC: 48 bits" ID="ID_007"/>
      <node TEXT="ARP and Neighbor Discovery" ID="ID_008">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Find the MAC address that belongs to an IP address on the local network.</p></body></html></richcontent>
      </node>
    </node>
    <node TEXT="Subnetting" ID="ID_010" POSITION="right">
      <node TEXT="Prefix and mask" ID="ID_011"/>
      <node TEXT="Block size = 256 − mask octet" ID="ID_012">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Subnets start at every multiple of the block size.</p></body></html></richcontent>
      </node>
      <node TEXT="Network and broadcast address" ID="ID_013"/>
      <node TEXT="Usable hosts = 2^h − 2" ID="ID_014"/>
      <node TEXT="Route summarisation" ID="ID_015"/>
    </node>
    <node TEXT="Routing" ID="ID_016" POSITION="right">
      <node TEXT="Default gateway" ID="ID_017"/>
      <node TEXT="Longest prefix match" ID="ID_018">
        <richcontent TYPE="NOTE"><html><head></head><body><p>The most specific route wins; 0.0.0.0/0 matches only when nothing else does.</p></body></html></richcontent>
      </node>
      <node TEXT="Static and dynamic routes" ID="ID_019">
        <node TEXT="OSPF" ID="ID_020"/>
        <node TEXT="BGP" ID="ID_021"/>
      </node>
      <node TEXT="TTL and hop limit" ID="ID_022"/>
    </node>
    <node TEXT="DNS" ID="ID_023" POSITION="right">
      <node TEXT="Record types" ID="ID_024">
        <node TEXT="A and AAAA" ID="ID_025"/>
        <node TEXT="CNAME" ID="ID_026"/>
        <node TEXT="MX" ID="ID_027"/>
      </node>
      <node TEXT="Recursive resolver" ID="ID_028">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Asks root, top-level-domain and authoritative servers in turn, then caches the answer.</p></body></html></richcontent>
      </node>
      <node TEXT="Authoritative name server" ID="ID_029"/>
      <node TEXT="Caching for the record's TTL" ID="ID_030"/>
    </node>
    <node TEXT="TCP and UDP" ID="ID_031" POSITION="left">
      <node TEXT="Three-way handshake" ID="ID_032">
        <richcontent TYPE="NOTE"><html><head></head><body><p>SYN, SYN-ACK, ACK.</p></body></html></richcontent>
      </node>
      <node TEXT="Port numbers" ID="ID_033">
        <node TEXT="Well-known: 0 to 1023" ID="ID_034"/>
      </node>
      <node TEXT="Flow and congestion control" ID="ID_035"/>
      <node TEXT="UDP: datagrams without a connection" ID="ID_036"/>
    </node>
    <node TEXT="HTTP and TLS" ID="ID_037" POSITION="left">
      <node TEXT="Methods and status codes" ID="ID_038"/>
      <node TEXT="HTTPS on port 443" ID="ID_039"/>
      <node TEXT="Certificates and trust chains" ID="ID_040"/>
      <node TEXT="TLS 1.3 handshake" ID="ID_041">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Agree on the cipher suite, check the server's certificate, derive the session keys.</p></body></html></richcontent>
      </node>
    </node>
    <node TEXT="Wi-Fi" ID="ID_042" POSITION="left">
      <node TEXT="2.4 GHz and 5 GHz" ID="ID_043"/>
      <node TEXT="Channels 1, 6 and 11" ID="ID_044">
        <richcontent TYPE="NOTE"><html><head></head><body><p>The three non-overlapping 20 MHz channels of the 2.4 GHz band.</p></body></html></richcontent>
      </node>
      <node TEXT="SSID and access point" ID="ID_045"/>
      <node TEXT="WPA2 and WPA3" ID="ID_046"/>
    </node>
    <node TEXT="Troubleshooting" ID="ID_047" POSITION="left">
      <node TEXT="ping" ID="ID_048"/>
      <node TEXT="traceroute and tracert" ID="ID_049"/>
      <node TEXT="ipconfig and ip" ID="ID_050"/>
      <node TEXT="nslookup and dig" ID="ID_051"/>
      <node TEXT="Work up the layers" ID="ID_052">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Link first, then addresses, the gateway, a remote address and finally names.</p></body></html></richcontent>
      </node>
    </node>
    <node TEXT="Network models and Ethernet" ID="ID_053" POSITION="left">
      <node TEXT="OSI: seven layers" ID="ID_054">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Physical, data link, network, transport, session, presentation and application.</p></body></html></richcontent>
      </node>
      <node TEXT="TCP/IP: four layers" ID="ID_055">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Link, internet, transport and application, as RFC 1122 names them.</p></body></html></richcontent>
      </node>
      <node TEXT="Encapsulation" ID="ID_056">
        <richcontent TYPE="NOTE"><html><head></head><body><p>A segment travels in a packet, the packet in a frame: each layer adds its own header.</p></body></html></richcontent>
      </node>
      <node TEXT="Switching" ID="ID_057">
        <node TEXT="MAC learning and flooding" ID="ID_058"/>
        <node TEXT="Spanning tree against loops" ID="ID_059"/>
      </node>
      <node TEXT="VLANs and 802.1Q tags" ID="ID_060">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Each VLAN is a broadcast domain of its own; a router joins them.</p></body></html></richcontent>
      </node>
      <node TEXT="DHCP: Discover, Offer, Request, Acknowledge" ID="ID_009"/>
      <node TEXT="Cabling" ID="ID_061">
        <node TEXT="Twisted pair: up to 100 m" ID="ID_062"/>
        <node TEXT="Fibre: further, immune to interference" ID="ID_063"/>
      </node>
    </node>
  </node>
</map>
