<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0.1">
  <node TEXT="Networking Essentials" ID="ID_001">
    <richcontent TYPE="NOTE"><html><head></head><body><p>Neun Themenbereiche, von der Adressierung und den Schichten eines Netzes bis zur Fehlersuche.</p></body></html></richcontent>
    <node TEXT="IP- und MAC-Adressierung" ID="ID_002" POSITION="right">
      <node TEXT="IPv4: 32 Bit" ID="ID_003">
        <node TEXT="Private Bereiche" ID="ID_004">
          <richcontent TYPE="NOTE"><html><head></head><body><p>10.0.0.0/8, 172.16.0.0/12 und 192.168.0.0/16 werden im Internet nicht geroutet.</p></body></html></richcontent>
        </node>
        <node TEXT="Loopback 127.0.0.0/8" ID="ID_005"/>
      </node>
      <node TEXT="IPv6: 128 Bit" ID="ID_006">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Acht Gruppen mit je vier Hexadezimalziffern; eine Folge von Nullgruppen darf als :: geschrieben werden.</p></body></html></richcontent>
      </node>
      <node TEXT="MAC: 48 Bit" ID="ID_007"/>
      <node TEXT="ARP und Neighbor Discovery" ID="ID_008">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Ermitteln die MAC-Adresse, die im lokalen Netz zu einer IP-Adresse gehört.</p></body></html></richcontent>
      </node>
    </node>
    <node TEXT="Subnetze" ID="ID_010" POSITION="right">
      <node TEXT="Präfix und Maske" ID="ID_011"/>
      <node TEXT="Blockgröße = 256 − Maskenoktett" ID="ID_012">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Subnetze beginnen bei jedem Vielfachen der Blockgröße.</p></body></html></richcontent>
      </node>
      <node TEXT="Netz- und Broadcastadresse" ID="ID_013"/>
      <node TEXT="Nutzbare Hosts = 2^h − 2" ID="ID_014"/>
      <node TEXT="Routenzusammenfassung" ID="ID_015"/>
    </node>
    <node TEXT="Routing" ID="ID_016" POSITION="right">
      <node TEXT="Standardgateway" ID="ID_017"/>
      <node TEXT="Längste Präfixübereinstimmung" ID="ID_018">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Die spezifischste Route gewinnt; 0.0.0.0/0 greift nur, wenn keine andere passt.</p></body></html></richcontent>
      </node>
      <node TEXT="Statische und dynamische Routen" ID="ID_019">
        <node TEXT="OSPF" ID="ID_020"/>
        <node TEXT="BGP" ID="ID_021"/>
      </node>
      <node TEXT="TTL und Hop Limit" ID="ID_022"/>
    </node>
    <node TEXT="DNS" ID="ID_023" POSITION="right">
      <node TEXT="Eintragstypen" ID="ID_024">
        <node TEXT="A und AAAA" ID="ID_025"/>
        <node TEXT="CNAME" ID="ID_026"/>
        <node TEXT="MX" ID="ID_027"/>
      </node>
      <node TEXT="Rekursiver Resolver" ID="ID_028">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Fragt nacheinander Root-, Top-Level-Domain- und autoritative Server und speichert die Antwort zwischen.</p></body></html></richcontent>
      </node>
      <node TEXT="Autoritativer Nameserver" ID="ID_029"/>
      <node TEXT="Zwischenspeichern für die TTL des Eintrags" ID="ID_030"/>
    </node>
    <node TEXT="TCP und UDP" ID="ID_031" POSITION="left">
      <node TEXT="Drei-Wege-Handshake" ID="ID_032">
        <richcontent TYPE="NOTE"><html><head></head><body><p>SYN, SYN-ACK, ACK.</p></body></html></richcontent>
      </node>
      <node TEXT="Portnummern" ID="ID_033">
        <node TEXT="Well-known: 0 bis 1023" ID="ID_034"/>
      </node>
      <node TEXT="Fluss- und Staukontrolle" ID="ID_035"/>
      <node TEXT="UDP: Datagramme ohne Verbindung" ID="ID_036"/>
    </node>
    <node TEXT="HTTP und TLS" ID="ID_037" POSITION="left">
      <node TEXT="Methoden und Statuscodes" ID="ID_038"/>
      <node TEXT="HTTPS auf Port 443" ID="ID_039"/>
      <node TEXT="Zertifikate und Vertrauensketten" ID="ID_040"/>
      <node TEXT="TLS-1.3-Handshake" ID="ID_041">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Cipher Suite aushandeln, Zertifikat des Servers prüfen, Sitzungsschlüssel ableiten.</p></body></html></richcontent>
      </node>
    </node>
    <node TEXT="WLAN" ID="ID_042" POSITION="left">
      <node TEXT="2,4 GHz und 5 GHz" ID="ID_043"/>
      <node TEXT="Kanäle 1, 6 und 11" ID="ID_044">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Die drei überlappungsfreien 20-MHz-Kanäle des 2,4-GHz-Bands.</p></body></html></richcontent>
      </node>
      <node TEXT="SSID und Access Point" ID="ID_045"/>
      <node TEXT="WPA2 und WPA3" ID="ID_046"/>
    </node>
    <node TEXT="Fehlersuche" ID="ID_047" POSITION="left">
      <node TEXT="ping" ID="ID_048"/>
      <node TEXT="traceroute und tracert" ID="ID_049"/>
      <node TEXT="ipconfig und ip" ID="ID_050"/>
      <node TEXT="nslookup und dig" ID="ID_051"/>
      <node TEXT="Schicht für Schicht vorgehen" ID="ID_052">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Erst die Verbindung, dann die Adressen, das Gateway, eine entfernte Adresse und zuletzt die Namen.</p></body></html></richcontent>
      </node>
    </node>
    <node TEXT="Netzwerkmodelle und Ethernet" ID="ID_053" POSITION="left">
      <node TEXT="OSI: sieben Schichten" ID="ID_054">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Bitübertragung, Sicherung, Vermittlung, Transport, Sitzung, Darstellung und Anwendung.</p></body></html></richcontent>
      </node>
      <node TEXT="TCP/IP: vier Schichten" ID="ID_055">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Netzzugang, Internet, Transport und Anwendung, wie RFC 1122 sie nennt.</p></body></html></richcontent>
      </node>
      <node TEXT="Kapselung" ID="ID_056">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Ein Segment steckt in einem Paket, das Paket in einem Frame: Jede Schicht fügt ihren eigenen Header hinzu.</p></body></html></richcontent>
      </node>
      <node TEXT="Switching" ID="ID_057">
        <node TEXT="MAC-Lernen und Fluten" ID="ID_058"/>
        <node TEXT="Spanning Tree gegen Schleifen" ID="ID_059"/>
      </node>
      <node TEXT="VLANs und 802.1Q-Tags" ID="ID_060">
        <richcontent TYPE="NOTE"><html><head></head><body><p>Jedes VLAN ist eine eigene Broadcast-Domäne; ein Router verbindet sie.</p></body></html></richcontent>
      </node>
      <node TEXT="DHCP: Discover, Offer, Request, Acknowledge" ID="ID_009"/>
      <node TEXT="Verkabelung" ID="ID_061">
        <node TEXT="Twisted Pair: bis 100 m" ID="ID_062"/>
        <node TEXT="Glasfaser: weiter, störfest" ID="ID_063"/>
      </node>
    </node>
  </node>
</map>
