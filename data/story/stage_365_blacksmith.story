# Stage 365: a cheerful stranger walks up: Rion, who is learning the smith's trade under Hans. Told of the
# house with a swimming pool his next wage will buy, the hero suddenly remembers a childhood dream of the
# forge and asks for a job; Rion buys him off with gems and iron and walks off. Its end grants nothing.
# Lines: data/texts/story_365.tsv.
scene 365 blacksmith

step 1
	arrive npc_blacksmith_2_show_right
	say right ? 1 pause

# The hero answers from his bubble's usual place; his colour comes after the pause.
step 2
	show left
	plate left player
	wait 0.1
	colour left white
	talk 1
	line left 2
	wait 0.5
	next

step 3 say right rion 2 pause
step 4 say right rion 2 pause
step 5 say left player 3 show center white
step 6 say right rion 2 pause
step 7 say left player 1 show center white
step 8 say left player 3 show center white
step 9 say left player 3 show center white
step 10 say right rion 1 pause
step 11 say right rion 2 pause

# Rion's present: fifteen gems and seven iron fly to the top bar.
step 12 reward gem_iron_drop_event 0.1 1

step 13 say right rion 1 pause

# He walks off to the left, past the party.
step 14
	npc npc_blacksmith_go_left
	say left player 1 show center white
