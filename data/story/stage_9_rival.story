# Stage 9: a masked warrior asks whether the hero too has come for the demon king, finds him too weak to
# be worth a fight and runs off; Pudy trembles at the masked warrior's power. Lines:
# data/texts/story_9.tsv.
scene 9 rival

step 1
	arrive npc_friend_2_show_right
	say left player 1 pause

step 2 say right ? 2 pause
step 3 say left player 1 show

# Pudy speaks in cyan; the hero's next line is white again.
step 4 say left pudy 1 show cyan
step 5 say right ? 3 show

step 6
	npc npc_friend_2_go_right
	say left player 3 show white
