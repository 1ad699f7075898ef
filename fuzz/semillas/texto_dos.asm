X	LDAA	#1	; tabuladores

   	  
;comentario
  NOP ; con ; dos
SOLO
ETQ NOP
  LDAA  ,X
  LDAA ";"
  ORG $FFFE
  LDX #1
  NOP
  END ETQBASURA TRAS CTRL-Z