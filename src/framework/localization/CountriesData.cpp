#include "framework/localization/CountriesData.h"

namespace framework {

// The portal hosts are the build's own placeholders; rows that share a host in a group share
// it here too.
const char* const CountriesData::DATA = R"xml(
<countries>
  <family>
    <country name="arg" domain="es.family.portal.invalid" game="juego" language="18"/>
    <country name="mx" domain="es.family.portal.invalid" game="juego" language="19"/>
    <country name="ar" domain="ar.family.portal.invalid" game="game" language="1"/>
    <country name="br" domain="br.family.portal.invalid" game="jogo" language="7"/>
    <country name="cn" domain="cn.portal.invalid" game="moregames" language="17"/>
    <country name="de" domain="de.family.portal.invalid" game="spiel" language="5"/>
    <country name="es" domain="es.family.portal.invalid" game="juego" language="6"/>
    <country name="fr" domain="fr.family.portal.invalid" game="jeu" language="4"/>
    <country name="id" domain="id.family.portal.invalid" game="permainan" language="14"/>
    <country name="in" domain="in.family.portal.invalid" game="game" language="2"/>
    <country name="it" domain="it.family.portal.invalid" game="gioco" language="9"/>
    <country name="jp" domain="jp.family.portal.invalid" game="game" language="16"/>
    <country name="nl" domain="nl.family.portal.invalid" game="spel" language="3"/>
    <country name="pl" domain="pl.family.portal.invalid" game="gra" language="11"/>
    <country name="pt" domain="pt.family.portal.invalid" game="jogo" language="8"/>
    <country name="ru" domain="ru.family.portal.invalid" game="igra" language="12"/>
    <country name="se" domain="se.family.portal.invalid" game="spel_" language="10"/>
    <country name="en_uk" domain="en-uk.family.portal.invalid" game="game" language="2"/>
    <country name="en_us" domain="us.family.portal.invalid" game="game" language="1"/>
    <country name="cl" domain="es.family.portal.invalid" game="juego" language="6"/>
    <country name="co" domain="es.family.portal.invalid" game="juego" language="6"/>
    <country name="ve" domain="es.family.portal.invalid" game="juego" language="6"/>
    <country name="pe" domain="es.family.portal.invalid" game="juego" language="6"/>
    <country name="ua" domain="ru.family.portal.invalid" game="igra" language="12"/>
    <country name="tr" domain="us.family.portal.invalid" game="game" language="13"/>
  </family>
  <tween>
    <country name="arg" domain="es.tween.portal.invalid" game="juego" language="18"/>
    <country name="mx" domain="es.tween.portal.invalid" game="juego" language="19"/>
    <country name="ar" domain="ar.tween.portal.invalid" game="game" language="1"/>
    <country name="br" domain="br.tween.portal.invalid" game="jogo" language="7"/>
    <country name="cn" domain="cn.portal.invalid" game="moregames" language="17"/>
    <country name="de" domain="de.tween.portal.invalid" game="spiel" language="5"/>
    <country name="es" domain="es.tween.portal.invalid" game="juego" language="6"/>
    <country name="fr" domain="fr.tween.portal.invalid" game="jeu" language="4"/>
    <country name="id" domain="id.tween.portal.invalid" game="permainan" language="14"/>
    <country name="in" domain="in.tween.portal.invalid" game="game" language="2"/>
    <country name="it" domain="it.tween.portal.invalid" game="gioco" language="9"/>
    <country name="jp" domain="jp.tween.portal.invalid" game="game" language="16"/>
    <country name="nl" domain="nl.tween.portal.invalid" game="spel" language="3"/>
    <country name="pl" domain="pl.tween.portal.invalid" game="gra" language="11"/>
    <country name="pt" domain="pt.tween.portal.invalid" game="jogo" language="8"/>
    <country name="ru" domain="ru.tween.portal.invalid" game="igra" language="12"/>
    <country name="se" domain="se.tween.portal.invalid" game="spel_" language="10"/>
    <country name="en_uk" domain="en.tween.portal.invalid" game="game" language="2"/>
    <country name="en_us" domain="en.tween.portal.invalid" game="game" language="1"/>
    <country name="cl" domain="es.tween.portal.invalid" game="juego" language="6"/>
    <country name="co" domain="es.tween.portal.invalid" game="juego" language="6"/>
    <country name="ve" domain="es.tween.portal.invalid" game="juego" language="6"/>
    <country name="pe" domain="es.tween.portal.invalid" game="juego" language="6"/>
    <country name="ua" domain="ru.tween.portal.invalid" game="igra" language="12"/>
    <country name="tr" domain="tr.tween.portal.invalid" game="game" language="13"/>
  </tween>
  <girl>
    <country name="arg" domain="es.girl.portal.invalid" game="juego" language="18"/>
    <country name="mx" domain="es.girl.portal.invalid" game="juego" language="19"/>
    <country name="ar" domain="ar.girl.portal.invalid" game="game" language="1"/>
    <country name="br" domain="br.girl.portal.invalid" game="jogo" language="7"/>
    <country name="cn" domain="cn.portal.invalid" game="moregames" language="17"/>
    <country name="de" domain="de.girl.portal.invalid" game="spiel" language="5"/>
    <country name="es" domain="es.girl.portal.invalid" game="juego" language="6"/>
    <country name="fr" domain="fr.girl.portal.invalid" game="jeu" language="4"/>
    <country name="id" domain="id.girl.portal.invalid" game="game" language="14"/>
    <country name="in" domain="in.girl.portal.invalid" game="game" language="2"/>
    <country name="it" domain="it.girl.portal.invalid" game="gioco" language="9"/>
    <country name="jp" domain="jp.girl.portal.invalid" game="game" language="16"/>
    <country name="nl" domain="nl.girl.portal.invalid" game="spel" language="3"/>
    <country name="pl" domain="pl.girl.portal.invalid" game="gra" language="11"/>
    <country name="pt" domain="pt.girl.portal.invalid" game="jogo" language="8"/>
    <country name="ru" domain="ru.girl.portal.invalid" game="igra" language="12"/>
    <country name="se" domain="se.girl.portal.invalid" game="spel_" language="10"/>
    <country name="en_uk" domain="en-uk.girl.portal.invalid" game="game" language="2"/>
    <country name="en_us" domain="en-us.girl.portal.invalid" game="game" language="1"/>
    <country name="cl" domain="es.girl.portal.invalid" game="juego" language="6"/>
    <country name="co" domain="es.girl.portal.invalid" game="juego" language="6"/>
    <country name="ve" domain="es.girl.portal.invalid" game="juego" language="6"/>
    <country name="pe" domain="es.girl.portal.invalid" game="juego" language="6"/>
    <country name="ua" domain="ru.girl.portal.invalid" game="igra" language="12"/>
    <country name="tr" domain="tr.girl.portal.invalid" game="game" language="13"/>
  </girl>
  <teen>
    <country name="en_us" domain="teen.portal.invalid" game="game" language="1"/>
  </teen>
  <pelmo>
    <country name="arg" domain="pelmo.portal.invalid" game="game" language="18"/>
    <country name="mx" domain="pelmo.portal.invalid" game="game" language="19"/>
    <country name="ar" domain="pelmo.portal.invalid" game="game" language="1"/>
    <country name="br" domain="pelmo.portal.invalid" game="game" language="7"/>
    <country name="cn" domain="pelmo.portal.invalid" game="game" language="17"/>
    <country name="de" domain="pelmo.portal.invalid" game="game" language="5"/>
    <country name="es" domain="pelmo.portal.invalid" game="game" language="6"/>
    <country name="fr" domain="pelmo.portal.invalid" game="game" language="4"/>
    <country name="id" domain="pelmo.portal.invalid" game="game" language="14"/>
    <country name="in" domain="pelmo.portal.invalid" game="game" language="2"/>
    <country name="it" domain="pelmo.portal.invalid" game="game" language="9"/>
    <country name="jp" domain="pelmo.portal.invalid" game="game" language="16"/>
    <country name="nl" domain="pelmo.portal.invalid" game="game" language="3"/>
    <country name="pl" domain="pelmo.portal.invalid" game="game" language="11"/>
    <country name="pt" domain="pelmo.portal.invalid" game="game" language="8"/>
    <country name="ru" domain="pelmo.portal.invalid" game="game" language="12"/>
    <country name="se" domain="pelmo.portal.invalid" game="game" language="10"/>
    <country name="en_uk" domain="pelmo.portal.invalid" game="game" language="2"/>
    <country name="en_us" domain="pelmo.portal.invalid" game="game" language="1"/>
    <country name="cl" domain="pelmo.portal.invalid" game="game" language="6"/>
    <country name="co" domain="pelmo.portal.invalid" game="game" language="6"/>
    <country name="ve" domain="pelmo.portal.invalid" game="game" language="6"/>
    <country name="pe" domain="pelmo.portal.invalid" game="game" language="6"/>
    <country name="ua" domain="pelmo.portal.invalid" game="game" language="12"/>
    <country name="tr" domain="pelmo.portal.invalid" game="game" language="13"/>
  </pelmo>
  <dorrin>
    <country name="nl" domain="dorrin.portal.invalid" game="game" language="3"/>
  </dorrin>
</countries>
)xml";

}  // namespace framework
