# Stage 46: Hans the blacksmith, on the road and looking worn out, is warned that the demon king is near; he
# gives the party gems and iron before he walks back to town. Lines: data/texts/story_46.tsv.
scene 46 blacksmith

step 1
	npc npc_blacksmith_show_right
	center
	arrive
	say left player 1 pause

step 2 say left duncan 2 show cyan
step 3 say right blacksmith 2 pause
step 4 say left player 3 show center white
step 5 say right blacksmith 2 show

# Hans's gift: fifteen gems and seven iron fly to the top bar.
step 6 reward gem_iron_drop_event 0.1 1

step 7 say left player 1 show center white
step 8 say left duncan 2 show cyan
step 9 say right blacksmith 3 show

# He sets off to the left, past the party.
step 10
	npc npc_blacksmith_go_left
	say left player 1 show center white
